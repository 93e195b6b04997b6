// The natural size pictures declare: SVG width and height or viewBox, PNG header size.
#include "platform/ui/SpriteNativeSize.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Engine::SpriteNativeSize;
using Engine::Vec2;

TEST(SpriteNativeSize, ReadsTheSizeAnSvgRootDeclares) {
    struct Case {
        const char* name;
        const char* svg;
        std::optional<Vec2> expected;
    };
    const Case cases[] = {
        {"width and height", R"(<!-- a comment with <svg in it? no --><svg xmlns="x" width="256" height="128">)", Vec2{256, 128}},
        {"viewBox only", R"(<svg viewBox="0 0 96 48" xmlns="x">)", Vec2{96, 48}},
        {"percent sizes fall back to the viewBox", R"(<svg width="100%" height="100%" viewBox="0,0,30,20">)", Vec2{30, 20}},
        {"stroke-width is not width", R"(<svg stroke-width="3" viewBox="0 0 10 10">)", Vec2{10, 10}},
        {"no size", R"(<svg xmlns="x">)", std::nullopt},
        {"not svg", "hello", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Vec2> size = SpriteNativeSize::FromSvgText(c.svg);
        // Checking presence first means *c.expected below is read only when both optionals hold a
        // value.
        ASSERT_EQ(size.has_value(), c.expected.has_value()) << c.name;
        if (size) {
            EXPECT_EQ(*size, *c.expected) << c.name;
        }
    }
}

TEST(SpriteNativeSize, ReadsThePngHeader) {
    // The explicit length 24 keeps the embedded zero bytes, at which a plain C-string constructor
    // would stop. The bytes are the 8-byte signature, the chunk length, "IHDR", then width and
    // height in big-endian order: 00 00 01 00 is 256 and 00 00 00 40 is 64.
    std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x00\0\0\0\x40", 24);
    EXPECT_EQ(SpriteNativeSize::FromPngHeader(header), (Vec2{256, 64}));
    // Only a signature byte changes and the size bytes stay intact, so the refusal must come from
    // the signature.
    header[1] = 'X';
    EXPECT_FALSE(SpriteNativeSize::FromPngHeader(header).has_value());
}

}  // namespace
