#include "ui/controls/image_list.h"

#include <gtest/gtest.h>

#include "platform/resource.h"
#include "support/test_module.h"
#include "ui/core/image.h"

namespace corvanta {
namespace {

TEST(ImageList, CutsAPictureIntoImagesAndRefusesWhatIsNone) {
    const int sprite_width = image_width(test_module().caption_sprite());
    ImageList images;
    EXPECT_EQ(images.imagelist_add_picture(resource_bytes("caption_sprite")), no_image);
    EXPECT_EQ(images.imagelist_image_width(), 0);

    ASSERT_TRUE(images.imagelist_create(sprite_width / 4, 17));
    EXPECT_EQ(images.imagelist_image_height(), 17);
    EXPECT_EQ(ImageList_GetBkColor(images.imagelist_handle()), RGB(255, 255, 255));
    EXPECT_EQ(images.imagelist_add_picture("no picture"), no_image);
    EXPECT_EQ(images.imagelist_add_picture(resource_bytes("caption_sprite")), 0);

    const HICON icon = LoadIconW(nullptr, IDI_WARNING);
    EXPECT_EQ(images.imagelist_add_icon(icon), 4);
    EXPECT_TRUE(images.imagelist_replace_icon(icon, 0));
    EXPECT_FALSE(images.imagelist_replace_icon(icon, 9));
    EXPECT_TRUE(images.imagelist_remove(1));
    EXPECT_EQ(ImageList_GetImageCount(images.imagelist_handle()), 4);
    EXPECT_TRUE(images.imagelist_remove_all());
    EXPECT_EQ(ImageList_GetImageCount(images.imagelist_handle()), 0);
    EXPECT_TRUE(images.imagelist_destroy());
    EXPECT_FALSE(images.imagelist_destroy());
}

}  // namespace
}  // namespace corvanta
