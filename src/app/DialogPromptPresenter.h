#pragma once

#include "mount/outcome/PromptPresenter.h"

// Puts ssh's questions to the user in a dialog that names the share and shows the prompt as
// ssh wrote it: a new host key gets accept and remember, accept once and cancel, anything else a hidden text
// field.
class DialogPromptPresenter : public PromptPresenter
{
public:
    void ask(const Question &question, std::function<void(std::optional<QString>)> answered) override;
};
