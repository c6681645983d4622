#pragma once

#include <termios.h>

// Turns a terminal's echo off while alive, so that a typed password stays off the screen.
// Does nothing for a descriptor that is no terminal.
class HiddenInput
{
public:
    explicit HiddenInput(int descriptor);
    ~HiddenInput();
    HiddenInput(const HiddenInput &) = delete;
    HiddenInput &operator=(const HiddenInput &) = delete;

    bool isTerminal() const { return m_active; }

private:
    int m_descriptor;
    termios m_saved = {};
    bool m_active = false;
};
