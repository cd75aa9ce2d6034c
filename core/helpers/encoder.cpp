// zendrel-encoder: the helper program that runs the PNG optimiser's long compressions and large WebP encodings in a
// process a cancel can kill (thread_pool/helper_process.h).

#include "pipelines/png/pngopt/deflate.h"
#include "pipelines/webp/webp.h"
#include "thread_pool/helper_process.h"

namespace {

constexpr zendrel_core::thread_pool::NamedOperation operations[] = {
    {"deflate", zendrel_core::pngopt::deflate_in_helper},
    {"zopfli-block", zendrel_core::pngopt::zopfli_block_in_helper},
    {"webp", zendrel_core::pipelines::webp::webp_in_helper},
};

}  // namespace

int main(int argc, char** argv) { return zendrel_core::thread_pool::helper_main(argc, argv, operations); }
