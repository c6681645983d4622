#include "HiddenInput.h"

#include <unistd.h>

HiddenInput::HiddenInput(int descriptor)
    : m_descriptor(descriptor)
{
    if (descriptor < 0 || !::isatty(descriptor) || ::tcgetattr(descriptor, &m_saved) != 0)
        return;
    termios silent = m_saved;
    silent.c_lflag &= ~tcflag_t(ECHO);
    // The line ending is still shown, so the prompt's line is ended.
    silent.c_lflag |= tcflag_t(ECHONL);
    m_active = ::tcsetattr(descriptor, TCSAFLUSH, &silent) == 0;
}

HiddenInput::~HiddenInput()
{
    if (m_active)
        ::tcsetattr(m_descriptor, TCSAFLUSH, &m_saved);
}
