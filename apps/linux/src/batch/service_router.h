#pragma once
// Hands batches of image files from the Services interface and from files opened with the program to the main
// window's model, and keeps them while there is no main window (the shell then opens one at once, whose model
// registers and takes them). One router per process, made by the composition root; main thread only.
//
// The model is held weakly: when its window closes, the router falls back to keeping batches until the next model
// registers. Kept batches are delivered one by one, oldest first, never merged: each goes through the intake on
// its own. Nothing of the router is stored.

#include <QList>
#include <QPointer>

#include "batch/service_provider.h"

namespace zendrel::app {

class MainViewModel;

class ServiceRouter {
 public:
  // Makes `model` the receiver (a later registration replaces an earlier one) and delivers the kept batches.
  void registerModel(MainViewModel* model);
  // Delivers an expanded batch, or keeps it while no model is registered.
  void handle(const ImageFiles& files, bool overwriteInPlace);

  [[nodiscard]] int pendingCount() const { return static_cast<int>(m_pending.size()); }

 private:
  struct Pending {
    ImageFiles files;
    bool overwriteInPlace = false;
  };

  QPointer<MainViewModel> m_activeModel;
  QList<Pending> m_pending;
};

}  // namespace zendrel::app
