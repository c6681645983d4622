#include "StreamAlertPresenter.h"

#include <QTextStream>

StreamAlertPresenter::StreamAlertPresenter(QTextStream &stream)
    : m_stream(stream)
{}

void StreamAlertPresenter::present(const Alert &alert, std::function<void(Choice)> dismissed)
{
    // One line per alert, so that scripts can count them.
    const QString text = (alert.messageText + u' ' + alert.informativeText).simplified();
    m_stream << QStringLiteral("hollowmere-cli: ") << text << u'\n';
    m_stream.flush();
    // Nobody is asked: the command's exit status tells the rest.
    dismissed(Choice::close);
}
