/*
 * Builds C++ source text by replacing $ markers in fixed templates. ParseForm turns a word into a
 * form, Check examines the author's texts, and Generate takes eight templates through WithHeader
 * and then Fill, which asks BasesOf for the parts that depend on the form. Results come back as a
 * map from file name to contents, and nothing here writes to disk. Generate pastes the spec as it
 * stands, so Check has to be called on it first. The user context depends on no spec and takes
 * only the header step.
 */
#include "ScreenCodeGen.h"

#include <string_view>

#include "CodeNames.h"

namespace screengen {
namespace {

using tablegen::CodeNames;

// These files are a starting point the author goes on to edit, so the tool never overwrites them.
constexpr const char* HEADER =
    "// ===================================\n"
    "// Tessary Code Gen\n"
    "// OverWrite : False\n"
    "// ===================================\n";

// The parts of the templates that vary with the form. The strings may themselves hold $N, which
// Fill resolves later. BasesOf fills the struct by position, so reordering or adding a field means
// changing its three return lists as well.
struct Bases {
    const char* state;
    const char* param;
    const char* model;
    const char* view;
    const char* stateInclude;
    const char* modelInclude;
    const char* viewInclude;
    // The game's bases take the state's class through the model's generic entry.
    const char* modelEntry;
};

Bases BasesOf(ScreenForm form) {
    switch (form) {
        case ScreenForm::GamePopup:
            // For a screen named Shop this becomes ::UI::UIPopupState<ShopModel, ShopView> once
            // Fill has replaced $N.
            return {"::UI::UIPopupState<$NModel, $NView>",
                    "::Tessary::UI::UIBasePopupParamT<$NParam>",
                    "::UI::UIPopupModel",
                    "::UI::UIPopupViewT<$NModel>",
                    "ui/UIPopupState.h",
                    "ui/UIPopupModel.h",
                    "ui/UIPopupViewT.h",
                    "this->Model()->OnEnter<$NState>(param);"};
        case ScreenForm::Hud:
            return {"::UI::HUDState<$NModel, $NView>",
                    "::Tessary::UI::UIBasePopupParamT<$NParam>",
                    "::UI::HUDModel",
                    "::UI::HUDViewT<$NModel>",
                    "ui/HUDState.h",
                    "ui/HUDModel.h",
                    "ui/HUDViewT.h",
                    "this->Model()->OnEnter(::platform::Type::Of<$NState>(), param);"};
        case ScreenForm::Popup:
        // Sharing the default label gives a value outside the enum the framework's bases, and the
        // function returns on every path.
        default:
            return {"::Tessary::UI::UIBasePopupState<$NModel, $NView>",
                    "::Tessary::UI::UIBasePopupParamT<$NParam>",
                    "::Tessary::UI::UIBasePopupModel",
                    "::Tessary::UI::UIBasePopupViewT<$NModel>",
                    "Tessary/Popup/UIBasePopupState.h",
                    "Tessary/Popup/UIBasePopupModel.h",
                    "Tessary/Popup/UIBasePopupViewT.h",
                    "this->Model()->OnEnter(::platform::Type::Of<$NState>(), param);"};
    }
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains the marker is
    // not expanded again and the loop ends. The marker must not be empty, since find would then
    // match at every position.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Fills a template: the bases first, since they name the screen's classes themselves.
std::string Fill(std::string text, const ScreenSpec& spec) {
    const Bases b = BasesOf(spec.form);
    ReplaceAll(text, "$STATEBASE", b.state);
    ReplaceAll(text, "$PARAMBASE", b.param);
    ReplaceAll(text, "$MODELBASE", b.model);
    ReplaceAll(text, "$VIEWBASE", b.view);
    ReplaceAll(text, "$STATEINCLUDE", b.stateInclude);
    ReplaceAll(text, "$MODELINCLUDE", b.modelInclude);
    ReplaceAll(text, "$VIEWINCLUDE", b.viewInclude);
    ReplaceAll(text, "$MODELENTRY", b.modelEntry);
    ReplaceAll(text, "$PREFIX", spec.includePrefix);
    // $N is a bare prefix: with the name Shop, $NState becomes ShopState. The bases and the model
    // entry bring in further $N markers, so they have to be in place by now. A marker replaced
    // after this step must not begin with $N, or its start would be consumed here.
    ReplaceAll(text, "$N", spec.name);
    // Last, so that nothing in the author's texts is taken for a marker.
    ReplaceAll(text, "$ROOT", spec.root);
    ReplaceAll(text, "$PATH", spec.path);
    return text;
}

// EventMessage is only declared here because the header needs no more than a pointer; STATE_CPP
// includes the full class.
constexpr const char* STATE_H = R"(#pragma once
$HEADER
#include "$STATEINCLUDE"
#include "$PREFIX/$NModel.h"
#include "$PREFIX/$NView.h"

namespace Tessary {
class EventMessage;
}

namespace UI {

// The $N screen: a model for each opening, its view shown from the template.
class $NState : public $STATEBASE {
public:
    using Base = $STATEBASE;

    void OnEnterModel() override;
    void OnEnter() override;
    void OnExit() override;
    void OnEvent(::Tessary::EventMessage* msg) override;
};

}  // namespace UI
)";

// $HEADER runs straight into the first include because HEADER ends with its own newline. The local
// variable must stay named param, since the model entries in BasesOf refer to it by that name.
constexpr const char* STATE_CPP = R"($HEADER#include "$PREFIX/$NState.h"

#include "Tessary/Event/EventMessage.h"
#include "platform/engine/Type.h"
#include "$PREFIX/$NParam.h"

namespace UI {

void $NState::OnEnterModel() {
    Base::OnEnterModel();
    // The caller's parameter when it handed one of this screen's type, else a fresh one.
    $NParam* param = $NParam::FromParams(this->StateParams);
    if (param == nullptr) param = $NParam::Create();
    $MODELENTRY
}

void $NState::OnEnter() { Base::OnEnter(); }

void $NState::OnExit() { Base::OnExit(); }

void $NState::OnEvent(::Tessary::EventMessage* msg) {
    Base::OnEvent(msg);
    if (msg == nullptr) return;
    // One branch per message this screen answers, e.g. if (msg->Msg == "...") { ...; return; }
}

}  // namespace UI
)";

// The include is a fixed path and not a marker, because all three forms derive their parameter
// from UIBasePopupParamT.
constexpr const char* PARAM_H = R"(#pragma once
$HEADER
#include "Tessary/Popup/UIBasePopupParamT.h"

namespace UI {

// What a caller hands to the $N screen; instances come from the pool (Create) and go back on exit.
class $NParam : public $PARAMBASE {
public:
    using Base = $PARAMBASE;

    void Initialize() override;
    void OnExit() override;
};

}  // namespace UI
)";

// $ROOT is pasted as a bare expression, while $PATH lands inside quotes, which is why Check
// applies a different rule to each. In OnExit, Dispose(this) stays last: it gives the instance
// back, so no member may be used after it.
constexpr const char* PARAM_CPP = R"($HEADER#include "$PREFIX/$NParam.h"

namespace UI {

void $NParam::Initialize() {
    Base::Initialize();
    popupRoot = $ROOT;
    popupName = "$N";
    popupPath = "$PATH";
}

void $NParam::OnExit() {
    Base::OnExit();
    Dispose(this);
}

}  // namespace UI
)";

// Overriding OnEnter would hide the base's other overloads, and the using line keeps them
// callable. The GamePopup entry, OnEnter<ShopState>(param) for a screen named Shop, depends on it.
constexpr const char* MODEL_H = R"(#pragma once
$HEADER
#include "$MODELINCLUDE"
#include "platform/engine/Type.h"

namespace Tessary::UI {
class UIBasePopupParam;
}

namespace UI {

class $NParam;

// What the $N screen's view shows, for one opening.
class $NModel : public $MODELBASE {
public:
    using Base = $MODELBASE;
    using Base::OnEnter;

    // The parameter this opening was given, as the screen's own type; none when it is of another type.
    $NParam* Param() const;

    void OnEnter(::platform::Type popupStateType, ::Tessary::UI::UIBasePopupParam* param) override;
    void OnExit() override;
};

}  // namespace UI
)";

// Includes the parameter's header because dynamic_cast needs the complete class, which MODEL_H
// only declares.
constexpr const char* MODEL_CPP = R"($HEADER#include "$PREFIX/$NModel.h"

#include "$PREFIX/$NParam.h"

namespace UI {

$NParam* $NModel::Param() const { return dynamic_cast<$NParam*>(BaseParam); }

void $NModel::OnEnter(::platform::Type popupStateType, ::Tessary::UI::UIBasePopupParam* param) {
    Base::OnEnter(popupStateType, param);
}

void $NModel::OnExit() { Base::OnExit(); }

}  // namespace UI
)";

constexpr const char* VIEW_H = R"(#pragma once
$HEADER
#include "$VIEWINCLUDE"
#include "$PREFIX/$NModel.h"

namespace UI {

// The $N screen's view.
class $NView : public $VIEWBASE {
public:
    using Base = $VIEWBASE;

    void OnEnter($NModel* model) override;
    void OnExit() override;
    void OnRefresh() override;
};

}  // namespace UI
)";

// OnEnter finishes with OnRefresh, so display code the author puts there also runs on opening,
// after the base has received the model.
constexpr const char* VIEW_CPP = R"($HEADER#include "$PREFIX/$NView.h"

namespace UI {

void $NView::OnEnter($NModel* model) {
    Base::OnEnter(model);
    OnRefresh();
}

void $NView::OnExit() { Base::OnExit(); }

void $NView::OnRefresh() { Base::OnRefresh(); }

}  // namespace UI
)";

// $HEADER is the only marker in this text, so it never goes through Fill.
constexpr const char* USER_CONTEXT_H = R"(#pragma once
$HEADER
#include "Tessary/TessaryUserContext.h"

namespace Tessary::Table {

class ITable;
class TessaryLocalize;

// The game's user context, the settings asset "TessaryUserContextClient" (menu "Tessary/TessaryUserContextClient").
// Start from here and hand the framework the game's text table and localizer.
class TessaryUserContextClient : public ::Tessary::TessaryUserContext {
public:
    static constexpr const char* AssetFileName = "TessaryUserContextClient";
    static constexpr const char* AssetMenuPath = "Tessary/TessaryUserContextClient";

    ::Tessary::Table::ITable* TableLocalize() override {
        // return ::Tessary::Table::TableAccess::GetTableLocalize();
        return nullptr;
    }

    ::Tessary::Table::TessaryLocalize* Localize() override {
        // if (!localize) localize = ::std::make_unique<::Tessary::Table::TessaryLocalize>();
        // return localize.get();
        return nullptr;
    }
};

}  // namespace Tessary::Table
)";

// Works on its own copy, built from the template constant passed in.
std::string WithHeader(std::string text) {
    ReplaceAll(text, "$HEADER", HEADER);
    return text;
}

// The root is an expression the author names: a qualified name, optionally called ("UI::UIRoot::PopupRoot()").
std::string CheckRoot(std::string_view root) {
    // Drops one call suffix at most: "UI::UIRoot::PopupRoot()" is checked as
    // "UI::UIRoot::PopupRoot", while "Root()()" still carries parentheses into the name check.
    if (root.ends_with("()")) root.remove_suffix(2);
    // Also catches a lone "()", which has nothing left after the step above.
    if (root.empty()) return "it is empty";
    return CodeNames::CheckQualifiedName(root);
}

}  // namespace

// Matches the exact lowercase words; "HUD" or an empty text yields nullopt.
std::optional<ScreenForm> ScreenCodeGen::ParseForm(const std::string& text) {
    if (text == "popup") return ScreenForm::Popup;
    if (text == "gamepopup") return ScreenForm::GamePopup;
    if (text == "hud") return ScreenForm::Hud;
    return std::nullopt;
}

// Reports only the first text that fails, in the order name, root, path, include prefix. An empty
// string means success at both levels, so an inner result counts as a failure only when it holds a
// reason.
std::string ScreenCodeGen::Check(const ScreenSpec& spec) {
    if (auto why = CodeNames::CheckIdentifier(spec.name); !why.empty()) {
        return "the screen name \"" + spec.name + "\" cannot name a class: " + why;
    }
    if (auto why = CheckRoot(spec.root); !why.empty()) {
        return "the root \"" + spec.root + "\" is no name of the popup root: " + why;
    }
    if (auto why = CodeNames::CheckLiteralText(spec.path); !why.empty()) {
        return "the path \"" + spec.path + "\" cannot be written as text: " + why;
    }
    if (auto why = CodeNames::CheckIncludePath(spec.includePrefix); !why.empty()) {
        return "the include prefix \"" + spec.includePrefix + "\" is no include path: " + why;
    }
    return {};
}

std::map<std::string, std::string> ScreenCodeGen::Generate(const ScreenSpec& spec) {
    const std::pair<const char*, const char*> units[] = {
        {"State", STATE_H}, {"State.cpp", STATE_CPP}, {"Param", PARAM_H}, {"Param.cpp", PARAM_CPP},
        {"Model", MODEL_H}, {"Model.cpp", MODEL_CPP}, {"View", VIEW_H},   {"View.cpp", VIEW_CPP}};
    std::map<std::string, std::string> files;
    for (const auto& [suffix, text] : units) {
        const std::string unit = suffix;
        // A suffix without an extension stands for a header: for Shop, "State" gives ShopState.h
        // and "State.cpp" gives ShopState.cpp.
        const std::string file = unit.ends_with(".cpp") ? spec.name + unit : spec.name + unit + ".h";
        // The eight names differ, so emplace drops none of them. The map orders the files by name,
        // not by their order in units.
        files.emplace(file, Fill(WithHeader(text), spec));
    }
    return files;
}

std::map<std::string, std::string> ScreenCodeGen::GenerateUserContext() {
    return {{"TessaryUserContextClient.h", WithHeader(USER_CONTEXT_H)}};
}

}  // namespace screengen
