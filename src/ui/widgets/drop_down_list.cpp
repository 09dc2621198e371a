/*
 * Unfolds a list of ids from a template and reports the chosen one. Opening replaces the rows with
 * one for each id in Data, and closing destroys them. A press runs OnSelected, which stores the
 * id, notifies listeners, repaints the ticks and then closes the list if CloseOnSelect allows.
 */
#include "ui/widgets/drop_down_list.h"

#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"

namespace ironwake {

REGISTER_COMPONENT(CheckmarkItemView);
REGISTER_COMPONENT(DropDownListView);

namespace {

// In screen pixels.
constexpr float kVerticalOffset = 22;

}  // namespace

void CheckmarkItemView::SetState(bool isActivating) {
    _languageText->SetColor(isActivating ? _activeColor : _inactiveColor);
    _activeBackground->Object().SetActive(isActivating);
    _checkmark->Object().SetActive(isActivating);
}

DropDownListController::DropDownListController(Ref<SceneObject> listTemplate, Ref<SceneObject> parent,
                                               std::vector<std::string> ids)
    : Data(std::move(ids)), _ddListView(Instantiate(listTemplate, parent)->GetComponent<DropDownListView>()) {
    // The lambda holds this controller's address until Dispose resets the subscription.
    _backgroundPress = _ddListView->BackgroundBtn->OnClick.Subscribe([this] { CloseList(); });
    _ddListView->Object().SetActive(false);
}

void DropDownListController::OnSelected(const std::string& id) {
    SetCurrentState(id);
    UpdateItemsStates(id);
    // Closing comes last because it drops the row subscriptions, whose captured id may be the very
    // string this reference names.
    if (CloseOnSelect()) CloseList();
}

void DropDownListController::SetCurrentState(const std::string& id) {
    _currentState = id;
    // Listeners get CurrentState() and not the id, so an override decides what they hear. Choosing
    // the same id again raises the event again.
    OnStateChanged.Raise(CurrentState());
}

void DropDownListController::OpenList(const SceneObject& pivot) {
    _ddListView->Object().SetActive(true);
    RectTransform::Of(_ddListView->Object()).RebuildLayout();

    // The frame is placed after the rebuild, so that pass cannot move it again. A pivot at y 500
    // puts it at 478.
    SceneObject& frame = *_ddListView->ContainerTf;
    frame.SetPosition({frame.Position().x, pivot.Position().y - kVerticalOffset, frame.Position().z});
    UpdateContent();
}

void DropDownListController::CloseList() {
    ClearContent();
    if (_ddListView) _ddListView->Object().SetActive(false);
}

void DropDownListController::UpdateContent() {
    ClearContent();
    PropagateList();
}

// An old row would keep its place in the layout until the end of the frame, were it not deactivated.
void DropDownListController::ClearContent() {
    // The member is emptied before the loop, so code run by the destruction finds no old rows. The
    // press subscriptions go with the vector.
    for (const Row& row : std::exchange(_availableLangList, {})) {
        if (!row.View) continue;
        row.View->Object().SetActive(false);
        row.View->Object().Destroy();
    }
}

void DropDownListController::PropagateList() {
    for (const std::string& id : Data) {
        const auto row = Instantiate(_ddListView->ItemGo, _ddListView->ContentTf)->GetComponent<CheckmarkItemView>();
        row->Id = id;
        row->LanguageText()->SetText(GetNameById(id));
        row->Object().Name = id;
        row->Object().SetActive(true);
        // The id is captured by value, since Data is public and may change while the row lives.
        _availableLangList.push_back({row, row->Button()->OnClick.Subscribe([this, id] { OnSelected(id); })});
    }
    // New rows have no tick state yet. If the current state matches no id, none is ticked.
    UpdateItemsStates(CurrentState());
}

void DropDownListController::UpdateItemsStates(const std::string& activeId) {
    for (const Row& row : _availableLangList) row.View->SetState(row.View->Id == activeId);
}

}  // namespace ironwake
