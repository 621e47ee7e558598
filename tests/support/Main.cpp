#include "support/Harness.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    Log::SetListener([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error)
            ADD_FAILURE() << "logged an error: " << line;
    });
    return RUN_ALL_TESTS();
}
