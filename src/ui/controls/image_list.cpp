#include "ui/controls/image_list.h"

#include "ui/core/image.h"

namespace corvanta {

SIZE image_list_icon_size(HIMAGELIST list) {
    int width = 0;
    int height = 0;
    if (!list || !ImageList_GetIconSize(list, &width, &height)) return {};
    return {width, height};
}

bool ImageList::imagelist_create(int width, int height, UINT flags) {
    list_.reset(ImageList_Create(width, height, flags, 0, 0));
    if (list_) ImageList_SetBkColor(list_.get(), RGB(255, 255, 255));
    return list_ != nullptr;
}

bool ImageList::imagelist_destroy() {
    return list_ && ImageList_Destroy(list_.release());
}

int ImageList::imagelist_add_bitmap(HBITMAP bitmap) {
    return list_ && bitmap ? ImageList_Add(list_.get(), bitmap, nullptr) : no_image;
}

int ImageList::imagelist_add_icon(HICON icon) {
    return list_ && icon ? ImageList_AddIcon(list_.get(), icon) : no_image;
}

int ImageList::imagelist_add_picture(std::string_view bytes) {
    constexpr Argb white = 0xFFFFFFFF;
    const Bitmap picture = load_image_from_bytes(bytes);
    HBITMAP made = nullptr;
    if (!picture || GdipCreateHBITMAPFromBitmap(picture.get(), &made, white) != Ok) return no_image;
    const GdiBitmap bitmap(made);
    return imagelist_add_bitmap(bitmap.get());
}

bool ImageList::imagelist_replace_icon(HICON icon, int index) {
    return list_ && icon && ImageList_ReplaceIcon(list_.get(), index, icon) != no_image;
}

bool ImageList::imagelist_replace_bitmap(HBITMAP bitmap, int index) {
    return list_ && bitmap && ImageList_Replace(list_.get(), index, bitmap, nullptr);
}

bool ImageList::imagelist_remove(int index) {
    return list_ && ImageList_Remove(list_.get(), index);
}

}  // namespace corvanta
