// Options > Clock as the strip shows it: the clock shows whole seconds, so the
// hundredths and their point make way, and a framed digit that hides hands its frame on.
// Which text the clock shows is the tick update's business.
#include "app/Unit1.h"

void TMainForm::mnTimeClick(TObject* /*Sender*/) {
  mnTime->SetChecked(!mnTime->Checked());
  // The clock shows whole seconds: the hundredths and their point make way.
  const bool showHundredths = !mnTime->Checked();
  l1->SetVisible(showHundredths);
  l0->SetVisible(showHundredths);
  imDot->SetVisible(showHundredths);
  FrameShownDigit();
}
