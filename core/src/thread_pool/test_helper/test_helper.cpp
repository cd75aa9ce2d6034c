// The helper program the tests of helper_process.h start: operations that give back their inputs, fail with a
// text, hold on until killed, end abnormally, or try to widen the CPUs they may run on.

#include <sched.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "thread_pool/helper_process.h"

namespace {

using zendrel_core::Bytes;
using zendrel_core::result;

using Arguments = std::span<const std::string_view>;
using Inputs = std::span<const std::span<const std::uint8_t>>;

result<Bytes> echo(Arguments, Inputs inputs) {
  Bytes out;
  for (const auto& input : inputs) out.insert(out.end(), input.begin(), input.end());
  return out;
}

result<Bytes> fail(Arguments arguments, Inputs) {
  return zendrel_core::make_error(arguments.empty() ? std::string() : std::string(arguments[0]));
}

result<Bytes> hold(Arguments, Inputs) {
  for (;;) ::pause();
}

result<Bytes> crash(Arguments, Inputs) { std::abort(); }

// Asks for every CPU, then answers with how many it may run on, as decimal text.
result<Bytes> widen(Arguments, Inputs) {
  cpu_set_t every;
  CPU_ZERO(&every);
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) CPU_SET(cpu, &every);
  (void)::sched_setaffinity(0, sizeof every, &every);
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0) return zendrel_core::make_error("no affinity");
  const std::string count = std::to_string(CPU_COUNT(&allowed));
  return Bytes(count.begin(), count.end());
}

constexpr zendrel_core::thread_pool::NamedOperation operations[] = {
    {"echo", echo}, {"fail", fail}, {"hold", hold}, {"crash", crash}, {"widen", widen}};

}  // namespace

int main(int argc, char** argv) { return zendrel_core::thread_pool::helper_main(argc, argv, operations); }
