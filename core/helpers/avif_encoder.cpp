// zendrel-avif-encoder: the helper program that runs large AVIF encodings in a process a cancel can kill
// (thread_pool/helper_process.h). A program of its own, as the AV1 codecs it loads make its start the slowest.

#include "convert/convert.h"
#include "thread_pool/helper_process.h"

namespace {

constexpr zendrel_core::thread_pool::NamedOperation operations[] = {
    {"avif", zendrel_core::convert::avif_in_helper},
};

}  // namespace

int main(int argc, char** argv) { return zendrel_core::thread_pool::helper_main(argc, argv, operations); }
