/*
 * Passes each batch to the registered model at once, or parks it in m_pending until
 * registerModel() drains the list through the same ingestFromService() call.
 */
#include "batch/service_router.h"

#include "batch/main_view_model.h"
#include "platform/logging/log.h"

#include <utility>

namespace zendrel::app {

void ServiceRouter::handle(const ImageFiles& files, bool overwriteInPlace) {
  if (MainViewModel* model = m_activeModel.data()) {
    qCInfo(zrIngest, "router: entrega %lld URL(s) al modelo", static_cast<long long>(files.size()));
    model->ingestFromService(files, overwriteInPlace);
    return;
  }
  qCInfo(zrIngest, "router: aparca %lld URL(s) (aún sin ventana)", static_cast<long long>(files.size()));
  m_pending.append({files, overwriteInPlace});
}

void ServiceRouter::registerModel(MainViewModel* model) {
  m_activeModel = model;
  if (!model || m_pending.isEmpty()) return;
  // The list is emptied before the first delivery, so a batch put back by the loop lands in a
  // fresh m_pending and the list being walked never changes under it.
  const QList<Pending> parked = std::exchange(m_pending, {});
  qCInfo(zrIngest, "router: drena %lld lote(s) aparcado(s)", static_cast<long long>(parked.size()));
  for (const Pending& batch : parked) {
    // A delivery may close the window (and so release the model); what is left waits for the next one.
    if (!m_activeModel) {
      m_pending.append(batch);
      continue;
    }
    m_activeModel->ingestFromService(batch.files, batch.overwriteInPlace);
  }
}

}  // namespace zendrel::app
