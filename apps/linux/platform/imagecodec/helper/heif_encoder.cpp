// zendrel-heif-encoder: the helper program that runs large HEIC encodings in a process a cancel can kill, on the
// batch's thread budget (heif_codec.h, thread_pool/helper_process.h).

#include "platform/imagecodec/heif_encoder_helper.h"
#include "thread_pool/helper_process.h"

namespace {

constexpr zendrel_core::thread_pool::NamedOperation operations[] = {
    {"heic", zendrel::app::heicInHelper},
};

}  // namespace

int main(int argc, char** argv) { return zendrel_core::thread_pool::helper_main(argc, argv, operations); }
