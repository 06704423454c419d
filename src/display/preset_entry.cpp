// Preset entry: a mouse press on a display digit steps its value and picture, and the
// preset menu item stores what the eight digits show. There is no carry between digits
// and no edit buffer: the digits' Tags are the edit.
#include <string>

#include "app/Unit1.h"
#include "vcl/reader.h"

namespace {

// The digit value after adding `step` (1 counts up, 9 counts down), always 0..9. The Tag
// is reduced first, so no Tag value can overflow or index outside the ten pictures.
std::int32_t Stepped(std::int32_t tag, std::int32_t step) {
  const std::int32_t value = (tag % 10 + step) % 10;
  return value < 0 ? value + 10 : value;
}

}  // namespace

void TMainForm::DisplayDown(TObject* Sender, TMouseButton Button, TShiftState /*Shift*/, int /*X*/,
                            int /*Y*/) {
  TImage* digit = As<TImage>(Sender);
  digit->Tag = Stepped(digit->Tag, Button == TMouseButton::mbRight ? 9 : 1);
  digit->SetPicture(DigitImages[digit->Tag]->Picture());
  TellReaderText(*digit);
}

void TMainForm::mnAlarmClick(TObject* /*Sender*/) {
  PresetText = Format("%1d%1d:%1d%1d:%1d%1d.%1d%1d", h1->Tag, h0->Tag, m1->Tag, m0->Tag, s1->Tag,
                      s0->Tag, l1->Tag, l0->Tag);
  mnAlarm->SetCaption(std::string(PresetText.View()));
}
