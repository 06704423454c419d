#pragma once
// The main window of Velsora and the unit-level state and routines around it. The
// handlers are defined in the folders of the subsystems that own them: the simple
// ones in app/, run control and the tick in timekeeping/, the digit strip and preset
// entry in display/, the speaker routines in sound/.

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

class TMainForm : public TForm {
 public:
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

  // Handlers, bound in the form description.
  void FormCreate(TObject* Sender);
  void btStartClick(TObject* Sender);
  void UpdateTime(TObject* Sender);
  void btResetClick(TObject* Sender);
  void mnSoundClick(TObject* Sender);
  void Exit1Click(TObject* Sender);
  void mnTimeClick(TObject* Sender);
  void btOKClick(TObject* Sender);
  void mnAboutClick(TObject* Sender);
  void DisplayDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void mnHelpMeClick(TObject* Sender);
  void mnAlarmClick(TObject* Sender);

  // Shows DisplayText on the eight digits and in the application title.
  void ShowDigits(TObject* Sender);

  // What a screen reader reads of the strip: "12:34:56.78", without the point and the
  // hundredths while they are hidden (clock mode).
  std::string StripText() const;

 private:
  // The picture holder of each digit value, filled by FormCreate.
  std::array<TImage*, 10> DigitImages{};
  void LoadSkins();
  // Gives the strip its name and its text as the value a reader reads.
  void DescribeStrip();
};

extern TMainForm* MainForm;

// The run's state besides the Tags of btStart (Running), pnDisplay (BlinkPhase) and
// btReset (AlarmFired).
extern ShortString DisplayText;
extern ShortString PresetText;
extern std::int32_t ReferenceTick;
extern bool CountUp;

// The speaker routines, on the I/O port space of sound/ports.h.
void OutPort(std::uint16_t Port, std::uint8_t Value);
std::uint16_t InPort(std::uint16_t Port);
void SpeakerBeat();
void SpeakerOff();
