/*
 * Splits a text into words in one pass. The open quote picks the handler for each character; the
 * handlers gather a word in m_word, and a blank outside quotes or the end of the text moves it to
 * the list.
 */
#include "ShellWords.h"

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isEscapableInDoubleQuotes(QChar c)
{
    return c == u'$' || c == u'`' || c == u'"' || c == u'\\' || c == u'\n';
}

class WordSplitter
{
public:
    explicit WordSplitter(const QString &text)
        : m_text(text)
    {}

    QStringList words()
    {
        // The handlers may move m_at past an escaped character, so the loop goes on after it.
        for (m_at = 0; m_at < m_text.size(); ++m_at) {
            switch (m_quote) {
            case Quote::none:
                unquoted(m_text[m_at]);
                break;
            case Quote::single:
                singleQuoted(m_text[m_at]);
                break;
            case Quote::doubled:
                doubleQuoted(m_text[m_at]);
                break;
            }
        }
        // An unclosed quote simply runs to the end of the text.
        endWord();
        return m_words;
    }

private:
    enum class Quote { none, single, doubled };

    void unquoted(QChar c)
    {
        if (isBlank(c)) {
            endWord();
        } else if (c == u'\'' || c == u'"') {
            // A quote does not end the word: a"b c"d is the single word ab cd.
            m_quote = c == u'\'' ? Quote::single : Quote::doubled;
            m_inWord = true; // so that '' alone still makes an empty word
        } else if (c == u'\\' && hasNext()) {
            // Backslash-newline is a line continuation and vanishes, as in the shell.
            if (takeNext() != u'\n')
                append(m_text[m_at]);
        } else {
            append(c); // includes a backslash at the very end, which the shell keeps too
        }
    }

    void singleQuoted(QChar c)
    {
        if (c == u'\'')
            m_quote = Quote::none;
        else
            append(c);
    }

    void doubleQuoted(QChar c)
    {
        if (c == u'"') {
            // Only the quoting ends here; the word runs on until a blank.
            m_quote = Quote::none;
        } else if (c == u'\\' && hasNext() && isEscapableInDoubleQuotes(m_text[m_at + 1])) {
            if (takeNext() != u'\n')
                append(m_text[m_at]);
        } else {
            // A backslash before any other character stays: inside double quotes, \$ gives $ but
            // \c stays \c.
            append(c);
        }
    }

    bool hasNext() const { return m_at + 1 < m_text.size(); }

    // Needs hasNext() first; afterwards m_at stands on the character taken.
    QChar takeNext() { return m_text[++m_at]; }

    void append(QChar c)
    {
        m_word.append(c);
        m_inWord = true;
    }

    void endWord()
    {
        // Without this check, each further blank in a row would add an empty word.
        if (m_inWord)
            m_words.append(m_word);
        m_word.clear();
        m_inWord = false;
    }

    // Not a copy: the text must outlive the splitter.
    const QString &m_text;
    qsizetype m_at = 0;
    Quote m_quote = Quote::none;
    QString m_word;
    bool m_inWord = false;
    QStringList m_words;
};

} // namespace

namespace ShellWords {

QStringList split(const QString &text)
{
    return WordSplitter(text).words();
}

} // namespace ShellWords
