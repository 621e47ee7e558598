#include "engine/render/Display.h"
#include "support/Harness.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    Log::SetListener([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error)
            ADD_FAILURE() << "logged an error: " << line;
    });
    const int result = RUN_ALL_TESTS();
    // As the game does before it ends: threads may still be compiling shaders behind a stage, and the compiler's own
    // exit handlers, which are registered as it first runs, would otherwise go before the display's.
    Display::Close();
    return result;
}
