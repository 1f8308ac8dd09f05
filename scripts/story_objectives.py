"""Story sequences that end in a conversation and a new primary objective, each placed in the level whose
story it scripts; place-story-sequences.py merges these tables into its own and runs the placements."""

# Level name -> function (or list of functions) taking the level JSON.
PLACEMENTS = {}
# (level, name) -> [((speaker, portrait, panel style), English, German, French)]
CONVERSATIONS = {}
# (term, English, German, French)
TERMS = []
