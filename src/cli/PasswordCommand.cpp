/*
 * Takes one line from the context's input and stores it in the keyring under the share's keychain
 * account, or deletes that account's entry when the line is empty. The keyring call comes first:
 * the remembered refusal is dropped and the change announced after it has succeeded, so a
 * KeychainError ends the run with neither done.
 */
#include "PasswordCommand.h"

#include "CommandContext.h"
#include "HiddenInput.h"
#include "QuotedText.h"
#include "model/KeychainService.h"
#include "mount/trust/RefusedPassword.h"
#include "platform/ShareChangeBus.h"

PasswordCommand::PasswordCommand()
    : ShareCommand(QStringLiteral("password"), tr("Set or remove a share's password in the keyring."))
{}

QString PasswordCommand::details() const
{
    return tr("Reads the password from the first line of standard input, not shown on a terminal, never\n"
              "from an argument. An empty line or no input removes the stored password.");
}

QString PasswordCommand::readPassword(const SSHFSShare &share, CommandContext &context)
{
    // Stays in scope until the function returns, so it spans both the prompt and the read.
    const HiddenInput hidden(context.streams().inputTerminal);
    if (hidden.isTerminal()) {
        context.streams().err << tr("Password for %1: ").arg(escapedText(share.name));
        // The prompt ends without a newline, so unflushed it could still sit in the buffer while
        // readLine waits.
        context.streams().err.flush();
    }
    return context.streams().in.readLine();
}

void PasswordCommand::executeOn(const SSHFSShare &share, const QList<SSHFSShare> &,
                                const QCommandLineParser &, CommandContext &context, Finished finished)
{
    const QString password = readPassword(share, context);
    try {
        // True for a blank line and also for the null string that end of input gives.
        if (password.isEmpty())
            KeychainService::deletePassword(share.keychainAccount());
        else
            KeychainService::storePassword(password, share.keychainAccount());
    } catch (const KeychainError &error) {
        context.keychainError(error);
        finished(failure);
        return;
    }
    RefusedPassword::forget(share.keychainAccount());
    ShareChangeBus::announce();
    context.print(password.isEmpty() ? tr("Removed the password of %1").arg(escapedText(share.name))
                                     : tr("Stored the password of %1").arg(escapedText(share.name)));
    finished(success);
}
