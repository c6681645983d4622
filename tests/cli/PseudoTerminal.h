#pragma once

#include <QByteArray>

#include <QList>

#include <chrono>
#include <functional>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

// A pseudo-terminal that the program gets as its controlling terminal, with typed waiting on it.
class PseudoTerminal
{
public:
    explicit PseudoTerminal(const QByteArray &typed)
        : m_master(::posix_openpt(O_RDWR | O_NOCTTY))
    {
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        m_device = ::ptsname(m_master);
        // Held open, so that what is typed waits in the terminal for the program.
        m_keep = ::open(m_device.constData(), O_RDWR | O_NOCTTY);
        m_ready = m_keep >= 0 && ::write(m_master, typed.constData(), size_t(typed.size())) == typed.size();
    }
    ~PseudoTerminal()
    {
        if (m_answering.joinable())
            m_answering.join();
        for (int descriptor : {m_keep, m_master}) {
            if (descriptor >= 0)
                ::close(descriptor);
        }
    }
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    bool isReady() const { return m_ready; }
    // In the child: a session of its own whose controlling terminal this is.
    std::function<void()> attach() const
    {
        return [device = m_device] {
            ::setsid();
            ::open(device.constData(), O_RDWR);
        };
    }
    // Types each answer once its question has appeared, as a person does: a hidden prompt
    // flushes what was typed before it. What was shown meanwhile is kept for shown().
    void answerWhenAsked(QList<std::pair<QByteArray, QByteArray>> questions)
    {
        m_answering = std::thread([this, questions = std::move(questions)] {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            qsizetype from = 0;
            for (const auto &[question, answer] : questions) {
                while (m_seen.indexOf(question, from) < 0 && std::chrono::steady_clock::now() < deadline) {
                    m_seen += shown();
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
                // Past the flush that follows the prompt.
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                if (::write(m_master, answer.constData(), size_t(answer.size())) != answer.size())
                    return;
                from = m_seen.indexOf(question, from) + question.size();
            }
        });
    }
    // What answerWhenAsked saw, once the program has ended.
    QByteArray seen()
    {
        if (m_answering.joinable())
            m_answering.join();
        return m_seen + shown();
    }
    // Everything the program wrote to the terminal.
    QByteArray shown() const
    {
        QByteArray text;
        ::fcntl(m_master, F_SETFL, O_NONBLOCK);
        char buffer[4096];
        for (ssize_t n; (n = ::read(m_master, buffer, sizeof buffer)) > 0;)
            text.append(buffer, n);
        return text;
    }

private:
    int m_master = -1;
    int m_keep = -1;
    QByteArray m_device;
    bool m_ready = false;
    std::thread m_answering;
    QByteArray m_seen;
};
