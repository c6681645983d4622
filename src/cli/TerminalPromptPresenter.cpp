#include "TerminalPromptPresenter.h"

#include "HiddenInput.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace {

std::optional<QString> askAt(int terminal, const PromptPresenter::Question &question)
{
    QString shown = TerminalPromptPresenter::tr("%1: ").arg(question.shareName) + question.text;
    if (question.aboutHostKey)
        shown += TerminalPromptPresenter::tr("\n(\"%1\" accepts the key for this time only) ")
                     .arg(PromptPresenter::acceptOnce());
    const QByteArray text = (shown.endsWith(u' ') ? shown : shown + u' ').toUtf8();
    if (::write(terminal, text.constData(), static_cast<size_t>(text.size())) != text.size())
        return std::nullopt;
    // A host-key answer is shown as typed; codes and secrets are not.
    std::optional<HiddenInput> hidden;
    if (!question.aboutHostKey)
        hidden.emplace(terminal);
    QByteArray line;
    char c = 0;
    while (::read(terminal, &c, 1) == 1 && c != '\n')
        line.append(c);
    return QString::fromUtf8(line);
}

} // namespace

void TerminalPromptPresenter::ask(const Question &question,
                                  std::function<void(std::optional<QString>)> answered)
{
    const int terminal = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0) {
        answered(std::nullopt);
        return;
    }
    const std::optional<QString> answer = askAt(terminal, question);
    ::close(terminal);
    answered(answer);
}
