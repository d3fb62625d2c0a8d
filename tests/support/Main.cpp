#include <gmock/gmock.h>

#include "support/LogCapture.h"

namespace vantorel {
namespace {

/// An error line fails the running test unless a LogCapture is there to expect it.
class ErrorLinesFail final : public Tracked {
public:
    ErrorLinesFail() {
        Log::Written.Subscribe(this, [](Log::Level level, std::string_view message) {
            if (level == Log::Level::Error && !LogCapture::I) {
                ADD_FAILURE() << "Unexpected error line: " << message;
            }
        });
    }
};

}  // namespace
}  // namespace vantorel

#ifdef __SANITIZE_ADDRESS__
/// Keeps the GL driver loaded: once it is gone, what its globals held would count as leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const vantorel::ErrorLinesFail errorLinesFail;
    return RUN_ALL_TESTS();
}
