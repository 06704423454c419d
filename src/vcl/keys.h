#pragma once
// Keys as the program sees them, and a form's look at every key pressed in its window
// before the focused control gets it. No key reaches the form while a menu has the
// keyboard (a dropped-down menu, or the menu bar entered with Alt).

#include <cstdint>
#include <functional>

#include "vcl/system.h"

namespace vcl {

class TForm;

// Virtual key codes; letters are their capitals' codes, 'A' ... 'Z'.
using TKey = std::uint16_t;
inline constexpr TKey vkReturn = 0x0D;  // Return and the keypad's Enter
inline constexpr TKey vkEscape = 0x1B;
inline constexpr TKey vkLeft = 0x25;
inline constexpr TKey vkUp = 0x26;
inline constexpr TKey vkRight = 0x27;
inline constexpr TKey vkDown = 0x28;
inline constexpr TKey vkAdd = 0x6B;       // "+", on the main keys or the keypad
inline constexpr TKey vkSubtract = 0x6D;  // "-", on the main keys or the keypad
inline constexpr TKey vkF2 = 0x71;

// Setting Key to 0 keeps the key from the focused control.
using TKeyEvent = std::function<void(TObject* Sender, TKey& Key, TShiftState Shift)>;

// The handler runs through the dispatch point for every key press of the form's window
// that has a code above, the Sender being the form.
void SetKeyPreview(TForm& form, TKeyEvent onKeyDown);

}  // namespace vcl
