/*
 * Switches the gallery's menu entry by the configuration, and leads the player from that entry to
 * the thumbnails and on to one large picture. The page takes its pictures from ConfigService again
 * at each opening, so pictures that arrive after the scene was built still appear. The number of
 * the picture last selected ties the large view to its download link.
 */
#include "accounts/gallery.h"

#include "platform/core/log.h"
#include "platform/device/analytics.h"
#include "platform/device/links.h"
#include "platform/ui/image.h"
#include "shell/config_service.h"
#include "shell/menu_audio.h"

namespace ib {

void Gallerypopup::shown() {
    if (ConfigService::current) Shownow = ConfigService::current->Gallerypagestatus == "true";
    if (!Shownow) object().hide();
}

void Gallerypopup::OpenGallerpage() {
    Gallerybuttonclicked();
    if (Gallerypage::Obj) {
        Gallerypage::Obj->Openpage();
        trackEvent("Gameselection", "Gallerypageclicked");
    }
    playClick();
}

void Gallerypopup::Gallerybuttonclicked() {
    log::debug("clikced on gallery...");
}

void Gallerypage::created() {
    Obj = this;
    fillThumbnails();
    object().hide();
}

void Gallerypage::fillThumbnails() {
    if (!ConfigService::current || ConfigService::current->Alldownloadimages.empty()) return;
    _Allimages = ConfigService::current->Alldownloadimages;
    for (std::size_t i = 0; i < std::min(_Allimages.size(), _Allimagesthumbnails.size()); ++i) {
        // A picture that is still null leaves the thumbnail as the scene made it.
        if (_Allimages[i]) _Allimagesthumbnails[i]->picture = _Allimages[i];
    }
}

void Gallerypage::Openpage() {
    fillThumbnails();
    object().show();
}

void Gallerypage::Selectimagenow(int number) {
    if (number < 1 || number > std::ssize(_Allimages)) return;
    Showimge->picture = _Allimages[number - 1];
    Indexvalue = number;
    log::debug("Clicked on showimage");
    Imageset->show();
    // link() reads Indexvalue, so the number has to be stored first. Picture 3 takes links[2]; a
    // number beyond the end of the links gives an empty link.
    Downloadbtn->setShown(canOpenLink(link()));
}

std::string Gallerypage::link() const {
    if (!ConfigService::current) return {};
    const auto& links = ConfigService::current->Allgalleryimagelinks;
    return Indexvalue >= 1 && Indexvalue <= std::ssize(links) ? links[Indexvalue - 1] : std::string();
}

void Gallerypage::Saveimagenow() {
    if (!link().empty()) openLink(link());
}

} // namespace ib
