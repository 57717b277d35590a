// The platform's age signals and the store's user data, as the game reaches them. This desktop has neither, so a
// stand-in answers as the platform would, from one setting: the game's `--age-signal STATUS` option, else
// "ageSignal" in services.json of the data folder, else the desktop's own answer (the service is not available).
//
//   a user status      VERIFIED, SUPERVISED, SUPERVISED_APPROVAL_PENDING, SUPERVISED_APPROVAL_DENIED, DECLARED,
//                      UNKNOWN or any other word: a success answer carrying it (an empty status: "")
//   none               no answer at all
//   error, error:CODE  an error answer (code -1 by default)
//   unparsable         a success answer that is no JSON
//   json:TEXT          a success answer of exactly TEXT
//
// Answers come later, on the main thread, as the platform's do.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Mirrowen::Features::AgeSignals {

using Answer = std::function<void(const std::string& json)>;

// Asks for the current user's age signals: later exactly one of the two is called with the answer's JSON text, or
// neither when the setting says none.
void Request(Answer onSuccess, Answer onError);

// The setting from the command line; nullopt goes back to the settings file.
void SetSignal(std::optional<std::string> status);
// The setting in force, as the table above reads it.
std::string Signal();
// How long the stand-in takes to answer, in seconds of the wall clock.
void SetAnswerDelay(float seconds);

// The store's user data (its JSON text), answered at once: "storeUserData" in services.json, else the desktop's
// answer that the store is not there.
std::string StoreUserDataJson(bool useTestProvider, int testOption);
// Replaces the store's answer (tests); nullopt goes back to the settings file.
void SetStoreUserData(std::optional<std::string> json);
// Reads services.json again at the next use.
void ForgetSettings();

} // namespace Mirrowen::Features::AgeSignals
