#pragma once

#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

// How the mount engine puts a question that ssh asks to a person (a one-time code, a new host
// key) without knowing about windows or terminals.
class PromptPresenter
{
public:
    struct Question {
        QUuid shareId;
        QString shareName;
        // As ssh wrote it.
        QString text;
        // A new host key: answered with acceptAndRemember() or acceptOnce().
        bool aboutHostKey = false;
        // Set when the question is the share's password and the keyring holds none: whether the
        // person wants it kept there once the login has worked, on unless they turn it off.
        std::shared_ptr<bool> remember;
    };

    static QString acceptAndRemember() { return QStringLiteral("yes"); }
    // The key is kept for the mount alone, out of the user's known hosts.
    static QString acceptOnce() { return QStringLiteral("once"); }

    virtual ~PromptPresenter() = default;

    // Whether a person can be asked at all (a terminal, a desktop); when not, the question is
    // refused with noOneToAsk() instead of being put.
    virtual bool canAsk() const { return true; }
    // Why a question went unanswered when nobody could be asked, as ssh's caller shows it.
    static QString noOneToAsk()
    {
        return QStringLiteral("needs an answer: run it in a terminal or use the tray");
    }

    // Calls answered exactly once, on the main thread: the answer, or nullopt when cancelled.
    virtual void ask(const Question &question, std::function<void(std::optional<QString>)> answered) = 0;
};
