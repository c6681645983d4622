#pragma once

#include "mount/AlertPresenter.h"

// The mount engine's refusals as warning message boxes.
class MessageBoxAlertPresenter : public AlertPresenter
{
public:
    void present(const Alert &alert, std::function<void()> dismissed) override;
};
