import Quibbet

// The new-word screen: the word input with its limit, the save picture and the notice.
InputScreenLook {}
