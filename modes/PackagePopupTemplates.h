#pragma once

// The templates of the package offers ("UI/Popup/Package/", one per layout the Shop rows name) and of the level
// pass popup ("UI/Popup/"), built in code.
class PackagePopupTemplates {
public:
    // The layouts the Shop rows may name as their popup.
    static constexpr const char* PACKAGE_LAYOUTS[] = {"UIPopPackage", "UIPopSpecialPackage"};
    static void Register();
};
