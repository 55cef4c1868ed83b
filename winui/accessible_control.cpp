/*
 * Answers accessibility clients for a control by laying a few texts, a role and a press action
 * over the system's own accessible object. Setting traits hangs a shared holder on the window as a
 * property and subclasses the window; the subclass procedure then answers WM_GETOBJECT with a new
 * wrapper that shares those traits. Later changes write into the same shared traits, so wrappers
 * already handed out show them too. When the window goes, WM_NCDESTROY takes away the subclass,
 * the property and the holder.
 */
#include "accessible_control.h"

#include <commctrl.h>
#include <oleacc.h>

#include <memory>
#include <utility>

// IAccessible's identifier is taken from its declaration: the name
// IID_IAccessible would link to oleacc.dll's export of it, code not data.

namespace {

// Windows knows a subclass by its procedure and this number together, so setting and removing it
// must use the same value.
constexpr UINT_PTR kSubclassId = 0x51A11;
// Where a control keeps its traits: its subclass procedure and later changes
// find them there.
constexpr const wchar_t* kTraitsProperty = L"Quorrin.AccessibleTraits";

struct TControlTraits {
  HWND control;
  TAccessibleTraits traits;
};

// The traits describe the control as a whole, not its parts: a client asking about child 1, or
// passing a variant of another type, gets the system's answer.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// Hands out a fresh BSTR, which the caller frees, as COM has it for out parameters. The length is
// passed on, so the copy does not depend on a closing zero.
HRESULT Text(const std::wstring& text, BSTR* out) {
  if (out == nullptr) return E_POINTER;
  *out = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// The system's accessible object of the control, with the traits laid over it.
class TAccessibleControl final : public IAccessible {
 public:
  // Takes over the caller's reference to `system` without adding one; the destructor gives it
  // back.
  TAccessibleControl(IAccessible* system, std::shared_ptr<const TControlTraits> traits)
      : system_(system), traits_(std::move(traits)) {}
  ~TAccessibleControl() { system_->Release(); }
  TAccessibleControl(const TAccessibleControl&) = delete;
  TAccessibleControl& operator=(const TAccessibleControl&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (object == nullptr) return E_POINTER;
    // IUnknown and IDispatch are answered with the wrapper too, not with the system's object, so a
    // client that asks from one interface to another stays with the traits.
    if (id == IID_IUnknown || id == IID_IDispatch || id == __uuidof(IAccessible)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(::InterlockedIncrement(&references_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    // The result of the decrement is used, not the field read again: once this reference is given
    // up, another thread's Release may already have deleted the object.
    const LONG left = ::InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

  // IDispatch: the system's.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return system_->GetTypeInfoCount(count); }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return system_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return system_->GetIDsOfNames(id, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
                                   VARIANT* result, EXCEPINFO* exception, UINT* wrong) override {
    return system_->Invoke(member, id, locale, flags, parameters, result, exception, wrong);
  }

  // IAccessible: the traits where they say something, else the system's.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // An empty trait stands for "not set", so it can't be used to silence the system's name.
    // Description, value and default action follow the same rule.
    if (IsSelf(child) && !Traits().name.empty()) return Text(Traits().name, name);
    return system_->get_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    if (IsSelf(child) && !Traits().description.empty()) return Text(Traits().description, description);
    return system_->get_accDescription(child, description);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    // The system checks its own out pointer, so the null check below is needed only where the role
    // is written here.
    if (!IsSelf(child) || Traits().role == 0) return system_->get_accRole(child, role);
    if (role == nullptr) return E_POINTER;
    role->vt = VT_I4;
    role->lVal = Traits().role;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    // The system's state comes first and bits are only added to it, so what it reports, such as
    // unavailable or invisible, stays. A pressable control with state 0 that has the focus ends as
    // focusable and focused, 0x00100004.
    const HRESULT result = system_->get_accState(child, state);
    // A control pressed from the keyboard takes the focus.
    if (SUCCEEDED(result) && IsSelf(child) && !Traits().pressAction.empty() && state->vt == VT_I4) {
      state->lVal |= STATE_SYSTEM_FOCUSABLE;
      // GetFocus knows only the calling thread's focus, so this holds when the call runs on the
      // thread of the control's window.
      if (::GetFocus() == traits_->control) state->lVal |= STATE_SYSTEM_FOCUSED;
    }
    return result;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    if (IsSelf(child) && !Traits().pressAction.empty()) return Text(Traits().pressAction, action);
    return system_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    if (!IsSelf(child) || Traits().pressAction.empty()) return system_->accDoDefaultAction(child);
    // The wrapper can outlive its control, so the window is checked before it is used. A disabled
    // control is refused as well, as it would not react to a click either.
    const HWND control = traits_->control;
    if (!::IsWindow(control) || !::IsWindowEnabled(control)) return E_FAIL;
    // Posted: what the press opens (a dialog) must not hold up the caller.
    ::PostMessageW(::GetParent(control), WM_COMMAND,
                   MAKEWPARAM(::GetDlgCtrlID(control), Traits().pressNotification),
                   reinterpret_cast<LPARAM>(control));
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return system_->get_accParent(parent); }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override { return system_->get_accChildCount(count); }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return system_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    if (IsSelf(child) && !Traits().value.empty()) return Text(Traits().value, value);
    return system_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override { return system_->get_accHelp(child, help); }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return system_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return system_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return system_->get_accFocus(child); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return system_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override { return system_->accSelect(flags, child); }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override {
    return system_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return system_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override {
    return system_->accHitTest(left, top, child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override { return system_->put_accName(child, name); }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return system_->put_accValue(child, value);
  }

 private:
  const TAccessibleTraits& Traits() const { return traits_->traits; }

  IAccessible* system_;
  // Shared with the control's holder and read-only here: changes come in through the holder, and a
  // wrapper left over after the control is gone can still read its texts.
  std::shared_ptr<const TControlTraits> traits_;
  // Starts at one for whoever creates the object, who must call Release when done with it.
  LONG references_ = 1;
};

// The traits live with the control; an object a client still holds after
// the control is gone keeps its own reference to them.
using TTraitsHolder = std::shared_ptr<TControlTraits>;

// Null for a control without traits, and again once WM_NCDESTROY has removed the property.
TTraitsHolder* HolderOf(HWND control) { return static_cast<TTraitsHolder*>(::GetPropW(control, kTraitsProperty)); }

LRESULT CALLBACK TraitsProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  TTraitsHolder* holder = HolderOf(control);
  // The identifier is a negative 32-bit number, and lParam may carry it with or without the sign
  // extended to 64 bits; the cast compares just the low 32 bits.
  if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT && holder != nullptr) {
    IAccessible* system = nullptr;
    if (SUCCEEDED(::CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible),
                                              reinterpret_cast<void**>(&system)))) {
      // A new wrapper is made for every request. LresultFromObject takes the references it needs,
      // so the creator's own is released right after; without that Release the wrapper would never
      // be deleted.
      auto* accessible = new TAccessibleControl(system, *holder);
      const LRESULT result = ::LresultFromObject(__uuidof(IAccessible), wParam, accessible);
      accessible->Release();
      return result;
    }
  }
  // The last message a window gets, so nothing asks for the traits after it. The holder was looked
  // up at the top, before its property is removed here.
  if (message == WM_NCDESTROY) {
    ::RemoveWindowSubclass(control, TraitsProc, kSubclassId);
    ::RemovePropW(control, kTraitsProperty);
    // Drops only the control's share of the traits; they are freed with the last wrapper that
    // still refers to them.
    delete holder;
  }
  return ::DefSubclassProc(control, message, wParam, lParam);
}

TControlTraits* TraitsOf(HWND control) {
  TTraitsHolder* holder = HolderOf(control);
  return holder != nullptr ? holder->get() : nullptr;
}

}  // namespace

// Replaces all the traits at once: fields left at their defaults go back to the system's answers.
// A control that already has traits is changed in place, which keeps the one holder and subclass
// and reaches the wrappers clients hold.
void SetAccessibleTraits(HWND control, TAccessibleTraits traits) {
  if (TControlTraits* existing = TraitsOf(control)) {
    existing->traits = std::move(traits);
    return;
  }
  // A window property holds a bare pointer, so the shared pointer itself is put on the heap and
  // the property points to it.
  auto* holder = new TTraitsHolder(std::make_shared<TControlTraits>(TControlTraits{control, std::move(traits)}));
  // The property goes first, so that the procedure finds the holder from its first message on. If
  // either step fails both are undone, and the control goes on with the system's object alone.
  if (!::SetPropW(control, kTraitsProperty, holder) || !::SetWindowSubclass(control, TraitsProc, kSubclassId, 0)) {
    ::RemovePropW(control, kTraitsProperty);
    delete holder;
  }
}

namespace {

// Changes one trait of a control, whether or not it has traits yet, and
// sends `change` to the clients that follow it.
void ChangeTrait(HWND control, std::wstring TAccessibleTraits::*trait, std::wstring text, DWORD change) {
  if (TControlTraits* existing = TraitsOf(control)) {
    // Only the named member is written; the other traits of the control stay as they are.
    existing->traits.*trait = std::move(text);
  } else {
    // The first trait of this control: the others stay at their defaults and so remain the
    // system's.
    TAccessibleTraits traits;
    traits.*trait = std::move(text);
    SetAccessibleTraits(control, std::move(traits));
  }
  ::NotifyWinEvent(change, control, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace

// An empty text gives the control the system's description back. The event is sent after the
// change, so a client that asks on hearing it gets the new text.
void SetAccessibleDescription(HWND control, std::wstring description) {
  ChangeTrait(control, &TAccessibleTraits::description, std::move(description), EVENT_OBJECT_DESCRIPTIONCHANGE);
}

void SetAccessibleValue(HWND control, std::wstring value) {
  ChangeTrait(control, &TAccessibleTraits::value, std::move(value), EVENT_OBJECT_VALUECHANGE);
}
