#pragma once

#include <QString>

// What ssh asks through its askpass program, told apart by the prompt's words.
namespace SshPrompt {

// A key's passphrase, or the password of host itself: answered with the share's stored
// password. A password prompt of another host (a jump host on the way) is not, so the share's
// password never reaches a server it was not meant for.
bool asksForStoredSecret(const QString &prompt, const QString &host);
// An unknown host's key, to be accepted with "yes".
bool asksAboutHostKey(const QString &prompt);

// The environment of ssh's children: the share's keyring account and where to send questions.
inline constexpr char accountVariable[] = "HOLLOWMERE_KEYCHAIN_ACCOUNT";
inline constexpr char socketVariable[] = "HOLLOWMERE_PROMPT_SOCKET";
// The share's host, as ssh names it in its password prompts.
inline constexpr char hostVariable[] = "HOLLOWMERE_HOST";

} // namespace SshPrompt
