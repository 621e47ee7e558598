/*
 * Runs a window's opening and closing as routines that share one handle, so each new call first
 * stops a show or hide still in progress. Opening activates the object before its trigger and
 * sound; closing triggers the hide, waits, and only then deactivates it.
 */
#include "menu/windows/Window.h"

#include "engine/audio/AudioClip.h"
#include "engine/tween/Animator.h"
#include "menu/windows/SoundControllerInUI.h"

REFLECT(Window)
REFLECT(WindowWithShowHideAnimators, OPTIONAL(DellayFirstShow, DellayToDesableGO, ShowClip, HideClip))

void Window::OnEnable()
{
    if (OnEnableAction)
        OnEnableAction();
}

void Window::OnDisable()
{
    if (OnDisableAction)
        OnDisableAction();
}

Ref<Animator> WindowWithShowHideAnimators::WindowAnimator()
{
    // Looked up on first use and kept; while none is found, the next call looks again.
    return animator ? animator : animator = GetComponent<Animator>();
}

void WindowWithShowHideAnimators::Open()
{
    SetActive(true);
    // A hide still waiting would otherwise deactivate the window that was just reopened.
    running.Stop();
    running = StartRoutine(Show());
}

void WindowWithShowHideAnimators::Close()
{
    running.Stop();
    // A hidden window has nothing left to hide.
    if (GetObject()->IsActiveInHierarchy())
        running = StartRoutine(Hide());
}

Routine WindowWithShowHideAnimators::Show()
{
    // The flag is set after the wait, so a first show stopped early leaves the wait to the next
    // one.
    if (!isInitialized) {
        co_await RealSeconds(DellayFirstShow);
        isInitialized = true;
    }
    if (const Ref<Animator> shown = WindowAnimator())
        shown->SetTrigger("Show");
    SoundControllerInUI::PlayAudioClip(ShowClip);
}

Routine WindowWithShowHideAnimators::Hide()
{
    SoundControllerInUI::PlayAudioClip(HideClip);
    if (const Ref<Animator> shown = WindowAnimator())
        shown->SetTrigger("Hide");
    co_await RealSeconds(DellayToDesableGO);
    SetActive(false);
}
