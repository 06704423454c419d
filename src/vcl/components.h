#pragma once
// Components: the owner frees what it owns; each has a Name and a signed 32-bit Tag.

#include <cstdint>
#include <string>
#include <vector>

#include "vcl/system.h"

namespace vcl {

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;  // frees the owned components, the last created first
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }
  const std::vector<TComponent*>& Components() const { return components_; }
  // The owned component of that name, or nullptr.
  TComponent* FindComponent(const std::string& name) const;

  std::string Name;
  std::int32_t Tag = 0;

 private:
  TComponent* owner_;
  std::vector<TComponent*> components_;
};

}  // namespace vcl
