/*
 * Builds a profile where only the name differs from the defaults.
 */
#include "config/config.h"

#include <utility>

namespace zendrel_core {

config::Profile default_profile(std::string name) {
  config::Profile profile;
  profile.name = std::move(name);
  return profile;
}

}  // namespace zendrel_core
