/*
 * Talks to the person through /dev/tty, so questions still reach them when standard input or
 * output is redirected. Each question opens the terminal, writes the prompt, reads one line and
 * closes it again. A missing terminal or an incompletely written prompt gives nullopt, which ask
 * hands on to its callback.
 */
#include "TerminalPromptPresenter.h"

#include "HiddenInput.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace {

std::optional<QString> askAt(int terminal, const QString &shown, bool hidden)
{
    // "(yes/no)" gains a space before the cursor; "web: " already ends in one and stays as it is.
    const QByteArray text = (shown.endsWith(u' ') ? shown : shown + u' ').toUtf8();
    if (::write(terminal, text.constData(), static_cast<size_t>(text.size())) != text.size())
        return std::nullopt;
    std::optional<HiddenInput> hiddenInput;
    if (hidden)
        hiddenInput.emplace(terminal);
    QByteArray line;
    char c = 0;
    // Byte by byte, so nothing after the newline is consumed; decoding waits for the whole line,
    // since a UTF-8 character may span several reads.
    while (::read(terminal, &c, 1) == 1 && c != '\n')
        line.append(c);
    return QString::fromUtf8(line);
}

std::optional<QString> askOnTerminal(const QString &shown, bool hidden)
{
    const int terminal = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0)
        return std::nullopt;
    const std::optional<QString> answer = askAt(terminal, shown, hidden);
    ::close(terminal);
    return answer;
}

} // namespace

void TerminalPromptPresenter::ask(const Question &question,
                                  std::function<void(std::optional<QString>)> answered)
{
    QString shown = tr("%1: ").arg(question.shareName) + question.text;
    if (question.aboutHostKey)
        shown += tr("\n(\"%1\" accepts the key for this time only) ").arg(PromptPresenter::acceptOnce());
    // A host-key answer is shown as typed; codes and secrets are not.
    const std::optional<QString> answer = askOnTerminal(shown, !question.aboutHostKey);
    if (answer && question.remember) {
        // Only an answer starting with "n" declines: Enter, "yes" or a nullopt keeps the default.
        // The flag is set before answered runs, so the callback can read it.
        const std::optional<QString> keep = askOnTerminal(tr("\nRemember it in the keyring? [Y/n]"), false);
        *question.remember = !keep || !keep->trimmed().startsWith(u'n', Qt::CaseInsensitive);
    }
    answered(answer);
}

bool TerminalPromptPresenter::canAsk() const
{
    const int terminal = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0)
        return false;
    ::close(terminal);
    return true;
}

std::optional<QString> TerminalPromptPresenter::askLine(const QString &text)
{
    return askOnTerminal(text, false);
}
