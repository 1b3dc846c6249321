import Quibbet

// The edit-word screen: the old word ready in the input, the save picture and the notice.
InputScreenLook {}
