#pragma once
// Standard input, output and error that the program was started without. A launcher
// may close them (2>&-); the next file or connection opened would then take their
// number and receive every warning line meant for standard error.

namespace desktop {

// Opens each of descriptors 0, 1 and 2 that is closed on /dev/null. The first thing
// main does, before anything else can open a descriptor; changes nothing that is open.
void OpenClosedStandardDescriptors() noexcept;

}  // namespace desktop
