/*
 * Keeps the ownership tree: a component joins its owner's list when constructed and leaves it when
 * destroyed, so freeing an owner frees whatever is still listed.
 */
#include "vcl/components.h"

#include <algorithm>

namespace vcl {

TComponent::TComponent(TComponent* AOwner) : owner_(AOwner) {
  if (owner_ != nullptr) {
    owner_->components_.push_back(this);
  }
}

TComponent::~TComponent() {
  // The last created goes first, so that nothing outlives what it was built on.
  while (!components_.empty()) {
    TComponent* last = components_.back();
    components_.pop_back();
    // Cleared before the delete, so the child's own destructor does not search a list it has
    // already left.
    last->owner_ = nullptr;
    delete last;
  }
  if (owner_ != nullptr) {
    auto& siblings = owner_->components_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  auto found = std::find_if(components_.begin(), components_.end(),
                            [&](const TComponent* c) { return c->Name == name; });
  return found == components_.end() ? nullptr : *found;
}

}  // namespace vcl
