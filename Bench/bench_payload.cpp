// The payload cipher's round trip of 1 KiB beside its floor: Crypto++'s
// AES-256-CBC enciphering and deciphering the same bytes with a fixed key and IV.
#include <cryptopp/aes.h>
#include <cryptopp/filters.h>
#include <cryptopp/modes.h>

#include <string>

#include "BenchSupport.h"
#include "plr/PlrPayloadCipher.h"
#include "xpl/Xpl.h"

namespace {

const std::string kPlain(1024, 'j');

void BM_CbcFloor(benchmark::State& state) {
    using namespace CryptoPP;
    byte key[32] = {1, 2, 3}, iv[16] = {4, 5, 6};
    for (auto _ : state) {
        std::string cipher, plain;
        CBC_Mode<AES>::Encryption enc(key, sizeof key, iv);
        StringSource(kPlain, true, new StreamTransformationFilter(enc, new StringSink(cipher)));
        CBC_Mode<AES>::Decryption dec(key, sizeof key, iv);
        StringSource(cipher, true, new StreamTransformationFilter(dec, new StringSink(plain)));
        benchmark::DoNotOptimize(plain.data());
    }
}

void BM_PayloadRoundTrip(benchmark::State& state) {
    for (auto _ : state) {
        std::string plain = plrDecryptPayload(plrEncryptPayload(kPlain));
        benchmark::DoNotOptimize(plain.data());
    }
}

BENCHMARK(BM_CbcFloor);
BENCHMARK(BM_PayloadRoundTrip);

}  // namespace

int main(int argc, char** argv) {
    tvxbench::BenchEnv env(&argc, argv);
    // A passphrase of the deployment's form for the measurement only.
    plrSetPayloadPassphrase("3f2c9a10-8b7e-4d21-9c55-0e6f1a2b3c4d");
    tvxbench::RatioReporter& reporter = env.run();
    reporter.printRatio("BM_PayloadRoundTrip", "BM_CbcFloor", 3.0);
    return 0;
}
