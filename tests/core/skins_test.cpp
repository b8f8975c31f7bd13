/*
 * Checks the colour helpers and the skin tables: how a colour packs its components, how black or
 * white text is chosen for a background, and what each skin index yields. SkinColours and FindSkin
 * look a skin up by index and refuse indices outside the table, and the custom skin takes its
 * colours from the caller's set. BackdropFor turns a skin's backdrop entry and the shapes colour
 * into the fill and border that get drawn.
 */
#include "appearance/skins.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vestrino {
namespace {

// Red sits in the low byte and blue in the high byte: Rgb(255, 207, 148) gives 0x94CFFF, and
// 13560831 is 0xCEEBFF written in decimal.
TEST(Colour, PacksRedLowBlueHigh) {
    EXPECT_EQ(Rgb(255, 207, 148), 0x94CFFFu);
    EXPECT_EQ(Rgb(255, 235, 206), 13560831u);
    EXPECT_EQ(RedOf(0x94CFFF), 255);
    EXPECT_EQ(GreenOf(0x94CFFF), 207);
    EXPECT_EQ(BlueOf(0x94CFFF), 148);
}

TEST(Colour, TextContrast) {
    struct Case {
        Colour background;
        Colour text;
    };
    // Each lightness noted is half of the largest plus the smallest component. 127.5 still gets
    // white, so black begins at a sum of 256, as Rgb(128, 128, 128) against Rgb(128, 128, 127)
    // shows.
    const Case cases[] = {
        {Rgb(255, 0, 0), kWhite},  // lightness 127.5
        {Rgb(0, 255, 0), kWhite},
        {Rgb(0, 0, 255), kWhite},
        {Rgb(128, 128, 128), kBlack},
        {Rgb(128, 128, 127), kWhite},  // 127.5
        {0xCEEBFF, kBlack},            // default custom background, 230.5
        {0x94CFFF, kBlack},            // default custom shapes and buttons, 201.5
        {kBlack, kWhite},
        {kWhite, kBlack},
        {Rgb(50, 50, 50), kWhite},
    };
    for (const Case& c : cases) EXPECT_EQ(textcontrast(c.background), c.text) << c.background;
}

TEST(Colour, TextContrastFollowsLargestAndSmallestComponent) {
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 3)
            for (int b = 0; b < 256; b += 7) {
                // The middle component never matters. Steps of 5, 3 and 7 sample the whole cube
                // without visiting every colour.
                const int sum = std::max({r, g, b}) + std::min({r, g, b});
                ASSERT_EQ(textcontrast(Rgb(r, g, b)), sum >= 256 ? kBlack : kWhite)
                    << r << ',' << g << ',' << b;
            }
}

TEST(Skins, ColoursAndTheirTexts) {
    const ColourSet custom{0xCEEBFF, 0x94CFFF, 0x123456};
    const ColourSet vestrino = *SkinColours(0, custom);
    // Skin 0 ignores the custom set. Its background sums to 152 + 150 = 302, which gives black
    // text, and its shapes sum to 162, which gives white.
    EXPECT_EQ(vestrino, (ColourSet{Rgb(151, 150, 152), Rgb(81, 80, 82), Rgb(81, 80, 82)}));
    EXPECT_EQ(textcontrast(vestrino.background), kBlack);
    EXPECT_EQ(textcontrast(vestrino.shapes), kWhite);
    const ColourSet green = *SkinColours(6, custom);
    EXPECT_EQ(textcontrast(green.background), kWhite);
    EXPECT_EQ(textcontrast(green.shapes), kBlack);
    EXPECT_EQ(textcontrast(green.buttons), kBlack);
    // Only the custom index hands back the caller's set. Indices past the table or below zero give
    // no colours at all.
    EXPECT_EQ(SkinColours(kCustomSkin, custom), custom);
    EXPECT_EQ(SkinColours(16, custom), std::nullopt);
    EXPECT_EQ(SkinColours(-1, custom), std::nullopt);
    // Art Deco's backdrop has the grey that marks days, so marked cells get borders.
    EXPECT_EQ(SkinColours(10, custom)->shapes, Rgb(192, 192, 192));
}

TEST(Skins, CaptionsAndPictures) {
    const Skin& custom = Skins()[kCustomSkin];
    EXPECT_EQ(custom.caption, "Custom Colors Click Each Box");
    EXPECT_TRUE(custom.mainPicture.empty());
    EXPECT_TRUE(custom.popupPicture.empty());
    EXPECT_EQ(FindSkin(0)->mainPicture, "vn shadow.jpg");
    EXPECT_EQ(FindSkin(0)->popupPicture, "vn shadow_reminder.jpg");
    EXPECT_EQ(FindSkin(15)->caption, "White Night");
    EXPECT_EQ(FindSkin(15)->popupPicture, "white night_reminder.bmp");
    EXPECT_EQ(FindSkin(16), nullptr);
    // Every fixed skin's pop-up picture is its main picture's name with "_reminder".
    for (int i = 0; i < kSkinCount; ++i) {
        if (i == kCustomSkin) continue;
        const Skin& s = Skins()[static_cast<size_t>(i)];
        std::string main(s.mainPicture);
        // The expected name comes from inserting before the last dot, so "vn shadow.jpg" becomes
        // "vn shadow_reminder.jpg".
        main.insert(main.rfind('.'), "_reminder");
        EXPECT_EQ(s.popupPicture, main) << i;
    }
}

TEST(Skins, Backdrops) {
    const Colour shapes = Rgb(81, 80, 82);
    // Skin 0 fills with the shapes colour inside a black border of width 1. Skin 1 below leaves
    // the inside open and borders in the shapes colour at width 2.
    const Backdrop thin = BackdropFor(FindSkin(0)->backdrop, shapes);
    EXPECT_TRUE(thin.filled);
    EXPECT_TRUE(thin.bordered);
    EXPECT_EQ(thin.fillColour, shapes);
    EXPECT_EQ(thin.borderColour, kBlack);
    EXPECT_EQ(thin.borderWidth, 1);

    const Backdrop open = BackdropFor(FindSkin(1)->backdrop, shapes);  // USA Flag: fill off
    EXPECT_FALSE(open.filled);
    EXPECT_TRUE(open.bordered);
    EXPECT_EQ(open.borderColour, shapes);
    EXPECT_EQ(open.borderWidth, 2);

    const Backdrop bare = BackdropFor(FindSkin(4)->backdrop, shapes);  // Bullion
    EXPECT_FALSE(bare.filled);
    EXPECT_FALSE(bare.bordered);

    const Backdrop plain = BackdropFor(FindSkin(6)->backdrop, shapes);  // Green Scene
    EXPECT_TRUE(plain.filled);
    EXPECT_TRUE(plain.bordered);
    EXPECT_EQ(plain.borderWidth, 2);
}

}  // namespace
}  // namespace vestrino
