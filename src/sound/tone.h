#pragma once
// The program's control of the alarm tone beyond the speaker routines.

namespace sound {

// Switches the tone off and releases its output for good (the audio thread is
// joined). Called once the main window has closed; later port writes stay silent.
void SilenceAtExit();

}  // namespace sound
