// The artwork steps of start-up: skin files from the current directory replace the
// built-in pictures, then the colons, the eight display digits and DigitImages are set
// up from the holders. Skins are read here once; nothing looks for them again.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "vcl/files.h"

namespace {

// Loads the skin file into `image`. A file that fails is reported and leaves the picture
// as it was, so the remaining steps of start-up still run.
void LoadSkin(TImage* image, const std::string& file) {
  try {
    image->Picture().LoadFromFile(file);
  } catch (const Exception& error) {
    Application->ShowException(error);
  }
}

}  // namespace

void TMainForm::LoadSkins() {
  const std::array<TImage*, 10> holders = Holders();
  // Each skin is a plain file of its name in the current directory, in this case or
  // another.
  std::vector<TImage*> images(holders.begin(), holders.end());
  std::vector<std::string> names;
  for (std::size_t d = 0; d < holders.size(); ++d) {
    names.push_back(std::to_string(d) + ".BMP");
  }
  images.push_back(imDot);
  names.push_back("Z.BMP");
  images.push_back(imCol1);
  names.push_back("Y.BMP");
  const std::vector<std::optional<std::string>> files = FindFilesIgnoringCase(names);
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (files[i]) {
      LoadSkin(images[i], *files[i]);
    }
  }
  imCol2->SetPicture(imCol1->Picture());
  for (TImage* digit : StripDigits()) {
    digit->SetPicture(i0->Picture());
  }
  DigitImages = holders;
}
