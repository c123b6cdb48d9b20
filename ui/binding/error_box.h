// The error box: how a failure that no handler caught is shown to the user.
#pragma once

#include <string>

namespace kolvane {

// The box's text: `message`, with "." added when it is not empty and its last character
// comes after "." in character order (letters and digits add it; ")", "!" and "." do not).
std::string ErrorBoxText(const std::string& message);

// Shows the box for `message`: the application's title as caption, an OK button and the
// stop icon; returns when the user has closed it.
void ShowErrorBox(const std::string& message);

// What ShowErrorBox does; tests replace it to read the box without a modal loop.
using ErrorBoxPresenter = void (*)(const std::string& caption, const std::string& text);
// Installs `presenter` (nullptr restores the real box) and returns the previous one.
ErrorBoxPresenter SetErrorBoxPresenter(ErrorBoxPresenter presenter);

}  // namespace kolvane
