// The artwork steps of start-up: skin files from the current directory replace the
// built-in pictures, then the colons, the eight display digits and DigitImages are set
// up from the holders. Skins are read here once; nothing looks for them again.
#include <array>
#include <optional>
#include <string>

#include "app/Unit1.h"
#include "vcl/files.h"

namespace {

// Loads the skin `name` into `image` when the current directory holds a plain file of
// that name, in this case or another. A file that fails is reported and leaves the
// picture as it was, so the remaining steps of start-up still run.
void LoadSkin(TImage* image, const std::string& name) {
  const std::optional<std::string> file = FindFileIgnoringCase(name);
  if (!file) {
    return;
  }
  try {
    image->Picture().LoadFromFile(*file);
  } catch (const Exception& error) {
    Application->ShowException(error);
  }
}

}  // namespace

void TMainForm::LoadSkins() {
  const std::array<TImage*, 10> holders = Holders();
  for (std::size_t d = 0; d < holders.size(); ++d) {
    LoadSkin(holders[d], std::to_string(d) + ".BMP");
  }
  LoadSkin(imDot, "Z.BMP");
  LoadSkin(imCol1, "Y.BMP");
  imCol2->SetPicture(imCol1->Picture());
  for (TImage* digit : StripDigits()) {
    digit->SetPicture(i0->Picture());
  }
  DigitImages = holders;
}
