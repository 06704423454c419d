#pragma once
// The alarm's rhythm, defined once: the form's timer ticks every kTick, and each tick
// of a ring switches the tone on or off, so a beep and the silence after it last a
// tick each. The form description takes its timer's interval from here, the sound
// card's output queues its beeps and silences by it, and the speaker hardware cuts a
// tone that outlasts a beep by it. It says nothing of the pitch or the ports.

#include <chrono>

namespace sound {

inline constexpr std::chrono::milliseconds kTick{200};
inline constexpr std::chrono::milliseconds kBeep = kTick;
// The longest a tone may sound without a port write: a beep and a quarter, so that a
// tick up to a quarter of a beep late still ends its own tone, and a window thread that
// has stopped (held by another X client, say) cannot leave a tone sounding on.
inline constexpr std::chrono::milliseconds kLongestTone = kBeep + kBeep / 4;

}  // namespace sound
