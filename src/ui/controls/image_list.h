// Owner of one common-controls image list, from which list views take their icons. It must outlive
// the lists that were given its handle. Images count from 0, and -1 is no image.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string_view>

#include "platform/owned.h"

namespace corvanta {

inline constexpr int no_image = -1;

// 0 x 0 for no list.
SIZE image_list_icon_size(HIMAGELIST list);

class ImageList {
public:
    // Replaces the list by an empty one with a white background.
    bool imagelist_create(int width, int height, UINT flags = ILC_COLOR32);
    bool imagelist_destroy();

    HIMAGELIST imagelist_handle() const { return list_.get(); }
    int imagelist_image_width() const { return image_list_icon_size(list_.get()).cx; }
    int imagelist_image_height() const { return image_list_icon_size(list_.get()).cy; }

    // Each copies what it is given, and answers the index of the first new image. A wide bitmap is
    // a strip of images.
    int imagelist_add_bitmap(HBITMAP bitmap);
    int imagelist_add_icon(HICON icon);
    // Takes the bytes of an image file; GDI+ must be started.
    int imagelist_add_picture(std::string_view bytes);

    bool imagelist_replace_icon(HICON icon, int index);
    bool imagelist_replace_bitmap(HBITMAP bitmap, int index);
    bool imagelist_remove(int index);
    bool imagelist_remove_all() { return imagelist_remove(-1); }

private:
    Owned<HIMAGELIST, ImageList_Destroy> list_;
};

}  // namespace corvanta
