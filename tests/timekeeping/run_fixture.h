#pragma once
// A real main window with the tick, the time of day, the timer resource and the error
// box in the test's hands, and the I/O ports recorded. Timer ticks are delivered by
// hand, so no test waits for the clock.

#include <cstdint>
#include <string>
#include <vector>

#include "support/fake_services.h"
#include "support/main_form_fixture.h"
#include "support/port_recorder.h"
#include "support/row_name.h"
#include "vcl/application.h"
#include "vcl/image.h"
#include "vcl/services.h"

class RunTest : public MainFormTest {
 protected:
  void SetUp() override {
    MainFormTest::SetUp();
    vcl::TimeSeparator = ':';
  }
  void TearDown() override {
    MainFormTest::TearDown();
    vcl::TimeSeparator = savedSeparator;
  }

  void Start() { form->btStart->Click(); }
  void Stop() { form->btStart->Click(); }
  // One tick of Timer1, `elapsed` ms after the last moment.
  void Tick(std::uint32_t elapsed = 200) {
    tick += elapsed;
    vcl::Application->Dispatch([this] { form->Timer1->OnTimer(form->Timer1); });
  }
  // The eight digit values as hh:mm:ss.cc.
  std::string Digits() const {
    const auto v = [](const TImage* digit) { return static_cast<char>('0' + digit->Tag); };
    return {v(form->h1), v(form->h0), ':', v(form->m1), v(form->m0), ':',
            v(form->s1), v(form->s0), '.', v(form->l1), v(form->l0)};
  }
  std::string Title() const { return vcl::Application->Title(); }
  bool Sounding() const { return (ports.port61 & 0x03) == 0x03; }

  std::uint32_t tick = 5'000'000;
  vcl::TimeOfDay timeOfDay{12, 0, 0, 0};
  bool timerFree = true;
  std::vector<ErrorBox> errors;
  PortRecorder ports;

 private:
  vcl::PlatformServices Fakes() {
    vcl::PlatformServices fakes = RecordingErrorBoxes(errors, vcl::RealServices());
    fakes.tickCount = [this] { return tick; };
    fakes.timeOfDay = [this] { return timeOfDay; };
    fakes.timerAvailable = [this] { return timerFree; };
    return fakes;
  }
  char savedSeparator = vcl::TimeSeparator;
  vcl::ScopedServices services{Fakes()};
  sound::ScopedPortSpace portSpace{ports};
};
