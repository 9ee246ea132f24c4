#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {

class GameObject;
class Label;

// A drop-down list: a caption that shows the chosen option and, when clicked, a column of the options below it;
// choosing one closes the column and tells the change listeners. The caption and the options are drawn with the
// ordinary image, label and button parts, so any backend that draws those draws it.
class Dropdown : public Component {
public:
    using ChangeListener = std::function<void(int)>;

    const std::vector<std::string>& options() const { return options_; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& names);

    // The chosen option's index (0 for a list without options). Setting it clamps to the list, refreshes the
    // caption and, when it changed, tells the listeners.
    int value() const { return value_; }
    void value(int index);

    int AddListener(ChangeListener listener);
    void RemoveAllListeners() { listeners_.clear(); }

    // The caption the drop-down writes the chosen option into; created under the drop-down when missing.
    WeakRef<Label> captionText;
    void RefreshShownValue();

    // The column of options: shown on a click on the drop-down's button, hidden on a choice.
    void Show();
    void Hide();
    bool expanded() const { return expanded_; }

    // A drop-down of `size` pixels under `parent`, with its button, background and caption.
    static Dropdown* Create(const std::string& name, class Transform* parent, float width, float height);

protected:
    void Awake() override;

private:
    std::vector<std::string> options_;
    int value_ = 0;
    bool expanded_ = false;
    std::vector<std::pair<int, ChangeListener>> listeners_;
    int nextListener_ = 1;
    WeakRef<GameObject> list_;
};

}  // namespace platform
