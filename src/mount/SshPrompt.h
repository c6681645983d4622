#pragma once

#include <QString>

// What ssh asks through its askpass program, told apart by the prompt's words.
namespace SshPrompt {

// A password or a key's passphrase: answered with the share's stored password.
bool asksForStoredSecret(const QString &prompt);
// An unknown host's key, to be accepted with "yes".
bool asksAboutHostKey(const QString &prompt);

// The environment of ssh's children: the share's keyring account and where to send questions.
inline constexpr char accountVariable[] = "HOLLOWMERE_KEYCHAIN_ACCOUNT";
inline constexpr char socketVariable[] = "HOLLOWMERE_PROMPT_SOCKET";

} // namespace SshPrompt
