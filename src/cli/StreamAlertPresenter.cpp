#include "StreamAlertPresenter.h"

#include <QTextStream>

StreamAlertPresenter::StreamAlertPresenter(QTextStream &stream)
    : m_stream(stream)
{}

void StreamAlertPresenter::present(const Alert &alert, std::function<void(Choice)> dismissed)
{
    // One line per alert, so that scripts can count them; the headline as a sentence of its own.
    QString headline = alert.messageText.trimmed();
    if (!headline.isEmpty() && !QStringLiteral(".!?…").contains(headline.back()))
        headline += u'.';
    const QString text = (headline + u' ' + alert.informativeText).simplified();
    m_stream << QStringLiteral("hollowmere-cli: ") << text << u'\n';
    m_stream.flush();
    // Nobody is asked: the command's exit status tells the rest.
    dismissed(Choice::close);
}
