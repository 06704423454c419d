#pragma once
// The main window of Velsora and the unit-level state and routines around it. The
// handlers are defined in the folders of the subsystems that own them, and declared
// here grouped by the file that defines them; those folders (display/, timekeeping/,
// program/) include this one, and nothing here calls up into them.

#include <array>
#include <cstdint>
#include <string>

#include "vcl/application.h"
#include "vcl/buttons.h"
#include "vcl/clock.h"
#include "vcl/forms.h"
#include "vcl/image.h"
#include "vcl/label.h"
#include "vcl/menus.h"
#include "vcl/text.h"
#include "vcl/timer.h"

using namespace vcl;

// The application's title: the window's caption, the About view's first line and the
// title shown whenever no run shows its digits there. The version is the project's, from
// CMake.
inline constexpr const char* kTitle = "Velsora " VELSORA_VERSION;

class TMainForm : public TForm {
 public:
  // program/main_form.cpp: builds the window from its description, then runs FormCreate.
  explicit TMainForm(TComponent* AOwner);

  // Components, in the order of the form's declaration.
  TPanel* pnDisplay = nullptr;
  TImage* l1 = nullptr;
  TImage* imCol2 = nullptr;
  TImage* s1 = nullptr;
  TImage* m0 = nullptr;
  TImage* m1 = nullptr;
  TImage* h0 = nullptr;
  TImage* imCol1 = nullptr;
  TTimer* Timer1 = nullptr;
  TImage* l0 = nullptr;
  TImage* s0 = nullptr;
  TButton* btReset = nullptr;
  TImage* i0 = nullptr;
  TImage* i1 = nullptr;
  TImage* i2 = nullptr;
  TImage* i3 = nullptr;
  TImage* i4 = nullptr;
  TImage* i5 = nullptr;
  TImage* i6 = nullptr;
  TImage* i7 = nullptr;
  TImage* i8 = nullptr;
  TImage* i9 = nullptr;
  TMainMenu* MainMenu = nullptr;
  TMenuItem* File1 = nullptr;
  TMenuItem* mnOptions = nullptr;
  TMenuItem* Help1 = nullptr;
  TMenuItem* Exit1 = nullptr;
  TMenuItem* mnHelpMe = nullptr;
  TMenuItem* mnAbout = nullptr;
  TMenuItem* mnTime = nullptr;
  TImage* h1 = nullptr;
  TImage* imDot = nullptr;
  TImage* Image2 = nullptr;
  TSpeedButton* btHold = nullptr;
  TButton* btStart = nullptr;
  TPanel* pnAbout = nullptr;
  TButton* btOK = nullptr;
  TLabel* lb2 = nullptr;
  TLabel* lb3 = nullptr;
  TLabel* lb4 = nullptr;
  TLabel* lb1 = nullptr;
  TImage* Image1 = nullptr;
  TMenuItem* mnSound = nullptr;
  TMenuItem* mnAlarm = nullptr;

  // The role flags, each 0 or 1, kept in the Tag of the control it concerns.
  std::int32_t Running() const { return btStart->Tag; }
  void SetRunning(std::int32_t running) { btStart->Tag = running; }
  std::int32_t BlinkPhase() const { return pnDisplay->Tag; }
  void SetBlinkPhase(std::int32_t phase) { pnDisplay->Tag = phase; }
  std::int32_t AlarmFired() const { return btReset->Tag; }
  void SetAlarmFired(std::int32_t fired) { btReset->Tag = fired; }
  // Whether the tone may be sounding: an alarm has fired with sound on.
  bool ToneMaySound() const { return mnSound->Checked() && AlarmFired() == 1; }

  // The eight display digits in strip order (hh:mm:ss.cc), and the ten hidden holders
  // of the digit pictures, i0 to i9.
  std::array<TImage*, 8> StripDigits() const { return {h1, h0, m1, m0, s1, s0, l1, l0}; }
  std::array<TImage*, 10> Holders() const { return {i0, i1, i2, i3, i4, i5, i6, i7, i8, i9}; }

  // program/main_form.cpp
  void FormCreate(TObject* Sender);

  // app/simple_handlers.cpp
  void mnSoundClick(TObject* Sender);
  void Exit1Click(TObject* Sender);
  void btOKClick(TObject* Sender);
  void mnAboutClick(TObject* Sender);
  void mnHelpMeClick(TObject* Sender);

  // timekeeping/run_control.cpp
  void btStartClick(TObject* Sender);
  void btResetClick(TObject* Sender);

  // timekeeping/tick_update.cpp
  void UpdateTime(TObject* Sender);

  // display/show_digits.cpp: shows DisplayText on the eight digits and in the
  // application title.
  void ShowDigits(TObject* Sender);

  // display/clock_option.cpp
  void mnTimeClick(TObject* Sender);

  // display/preset_entry.cpp
  void DisplayDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void mnAlarmClick(TObject* Sender);

  // display/strip_reading.cpp: what a screen reader reads of the strip, "12:34:56.78",
  // without the point and the hundredths while they are hidden (clock mode).
  std::string StripText() const;
  // What the start of the signal is called: "Countdown finished", or "Alarm " and the
  // alarm time as the clock shows it.
  std::string SignalText() const;
  // What a screen reader is told, whatever has the focus, at the moments worth it: the
  // start of the signal (its SignalText), Stop (the time shown) and Reset.
  void TellReaderSignal();
  void TellReaderStop();
  void TellReaderReset();

  // display/preset_keys.cpp: the keyboard's ways to the preset and to Lap (F2, the
  // arrows, + and -, Enter and Escape; L), a digit counted as a mouse press does, and
  // the frame moved off a digit that has hidden.
  void BindKeys();
  void StepDigit(TImage& digit, bool up);
  void FrameShownDigit();

 private:
  // The picture holder of each digit value, filled by FormCreate.
  std::array<TImage*, 10> DigitImages{};

  // display/skins.cpp
  void LoadSkins();

  // display/strip_reading.cpp: gives the strip its name and its text as the value a
  // reader reads, and each digit its place, value and counting actions.
  void DescribeStrip();
};

// app/Unit1.cpp
extern TMainForm* MainForm;

// The run's state besides the role flags.
extern ShortString DisplayText;
extern ShortString PresetText;
extern std::int32_t ReferenceTick;
extern bool CountUp;

// app/speaker_routines.cpp: the speaker routines, on the I/O port space of
// sound/ports.h.
void OutPort(std::uint16_t Port, std::uint8_t Value);
std::uint16_t InPort(std::uint16_t Port);
void SpeakerBeat();
void SpeakerOff();
