# Harbor: the salt, at last, and the way home.
story 14

chapter 0
backdrop 17
narrator: The road went over one last hill, and ran out of land.
Dun left: Big.
Wen right: I have read nine hundred poems about it, and that is the best.
Tao left: Granny, it's the sea! Have you ever seen it?
Yun right: It's much as I expected. It wants a lid.
Jin left: Who owns it?
Wen: Nobody.
Jin: What a waste. No, what a good thing. I keep forgetting.
Yun: Well, don't stand gaping. One bag of salt, and we can all go home.
Tao: Three years and ten months, for one bag.
Yun: I said "soon". I didn't say how soon.
Tao: It'll be strange, not having a next town.
Wen: Yes. I have only one page left in the ledger.
Dun: Walk slower?
narrator dim: They all did, without discussing it.
Yun: There's a soup shop to let on the quay. I merely mention it.
Tao: We'll only be here for an hour.
Yun: Of course. It has a good chimney.
Tao: It has, hasn't it?
narrator hide: Wen sighed, and went to look for the broom.

chapter 1
backdrop 17
narrator: The salt pans lay along the shore like great grey mirrors. An old man was glaring at them.
Tao left: Good morning! One bag of your best, please.
Hai right: None.
Tao: Your second best?
Hai: None of any. Takes seven days of sun together. We've had six, eleven times.
Wen left: And on the seventh?
Hai: She rains. Does it on purpose.
Jin left: Could one not boil it?
Hai: You could boil a song, too.
Yun left: Quite right. I like him.
Hai: Sun salt comes up in little flowers. My father made it, and his. I'm the last.
Tao: Then what are those white heaps?
Hai: Road salt. Wouldn't put it on a slug I respected.
Yun: We'll wait.
Hai: Don't. I'm selling up at the month's end. A man gets tired of being rained at.
Yun: I gave up once. It's very dull, and people come and fetch you.
Hai: Nobody'll fetch me.
Tao: When did you last have breakfast, Mr Hai?
Hai: What's that to do with it?
Wen: Oh, sir. You have no idea what you have started.

chapter 2
backdrop 2
narrator: Harbor woke at four, wet through, and wanted pepper soup.
Tao left: One ladle of the thick, one of the tofu. They don't mix, they just get along.
Yun right: More pepper. It should knock on the back of the head, and ask to be let out.
Tao: How can you tell, from over there?
Yun: That sailor's only sweating on one side.
Dun left: Took a bowl to Hai.
Tao right: Did he eat it?
Dun: Said it'd rain. Then ate it.
backdrop 17
Hai right: That's five mornings running. What's it cost?
Tao left: Nothing. You're on the way.
Hai: I'm two miles out, on a spit.
Tao: It's a wide way. Why's it always the seventh day, do you think?
Hai: Squall comes in by night. If I'd warning, I could get the mats over.
Tao: Doesn't the lighthouse ring a bell?
Hai: Used to. Keeper's been waiting on a new clapper. It's in the post.
Tao: In the post. Since when?
Hai: Five years, about. Why've you sat down?

chapter 3
backdrop 17
narrator: They stood on the quay and called, as loudly as they could, that they did not want Lark.
Lark right: Hello! Is this the... no, don't tell me. It's a soup shop.
Wen left: Miss Lark, what is in the parcel for the lighthouse?
Lark: Dunno. It's heavy, and it goes "donk".
Tao left: Look up. No, behind you. The tall white thing.
Lark: Oh. Is that what they look like? I've been past lots of those.
Wen: Now, on no account go there.
Lark: No. I'd like to do this one properly, if it's all the same. On purpose.
Tao: It's two hundred steps, in a straight line. We'll come with you.
narrator dim: She bolted left twice, and Dun turned her round. It took an hour and a half.
Lark: Express post! For the lighthouse! This IS the lighthouse!
narrator dim: The keeper signed for it. High above them, something said "donk".
Lark: That's the bottom of the bag. What do I do now?
Tao: Soup, usually.
Lark: And there's this onion. It's got quite attached to me.
Yun left: Plant it, girl. Then you'll have somewhere to come back to.
narrator hide: She planted it by the door, and has never once failed to find it.

chapter 4
backdrop 2
narrator: Granny had been watching the fried buns for a week, with her hands behind her back.
Tao left: Fry them, then water, then the lid. I always lift it too soon.
Yun right: You do. They're still chattering. You want them to whisper.
Tao: Show me.
Yun: I don't cook.
Tao: I know. Only I've got to go and look at something, and the pan's on.
narrator dim: She went and looked at the other side of the door.
Yun aside: Wicked girl. I shan't touch it. It's nothing to me if they burn.
Yun aside: That's the chatter going. There's the tick. Oh, for pity's sake!
narrator dim: The lid came off. Twelve buns turned over together, in one golden skirt of lace.
Dun left: Never seen that.
Jin right: I have. Not for forty years.
Yun left: It's only ears and wrists. I couldn't tell you if they're seasoned.
Tao right: They need a pinch more. That's all I'm for, this morning.
Yun: A pinch of mine, or a pinch of yours?
Tao: Mine. Yours are enormous.
Yun: Hm. Between us, we'd make one decent cook.
Tao: There's a spare apron on the hook.
narrator hide: It was her own. Tao had carried it from the Hearth, round the bowls.

chapter 5
backdrop 2
narrator: With two cooks in it, the kitchen was like a drum with two cats in it.
Yun right: That's not how I taught you to hold a ladle.
Tao left: It's how Auntie Qing does it.
Yun: And who said you could put green pepper in my soup?
Tao: It's not your soup. It's better than your soup!
narrator dim: Everything stopped. Wen got under the table, taking the ledger.
Yun: Say that again.
Tao: It's... better than yours was. I'm sorry. It just is.
Yun: Come here. Let me see your ears.
Tao: Granny, I didn't mean...
Yun: White as tofu. So it's true.
Yun: Nineteen years I've waited for that. What did you think I was raising, an echo?
Tao: You're not cross?
Yun: I'm livid. I've never been so pleased. Hand me an onion, I need something to blame.
Wen left: Is it safe?
Dun right: Give it a minute. They're both blaming the onion.

chapter 6
backdrop 18
narrator: The sun had shone for six days. That evening they sat on the shore, keeping an eye on it.
Wen left: I have had a letter. The Gate would like me to rewrite all nine volumes.
Tao right: Wen! That's wonderful.
Jin left: My forty chefs want to come back. I thought I might learn their names.
Dun right: Dou wrote. Drew a bean.
Tao left: That's practically a proposal.
Dun: Drew one back.
Tao: So everybody's got somewhere to go. Good. That's what I wanted.
Wen right: It is too dark to see your ears.
Tao: I know. That's why I said it now.
Wen: I have replied that I can do it by post. I have a position already.
Dun left: Dou says the Hearth's got a good well. For tofu.
Jin right: And I find that a man with forty restaurants can wash dishes wherever he likes.
Tao: You're all coming home? But it only pays in flatbread!
Dun right: How much flatbread?
Yun left: If you've all finished dripping, what's that noise?
narrator dim: Across the water it came again, flat and urgent. Donk. Donk. Donk.
Hai right: Squall! She's coming! And I've forty pans and one pair of hands!
Tao: Count again.

chapter 7
backdrop 18
narrator: Dun shouted, once. All over Harbor, people who had been given soup got out of bed.
Wen left: Sailors to the far pans! Four to a mat! I have a list!
Hai right: There's not mats enough! Ten pans bare!
Jin left: The awning off my barge! I had it sent on. I knew that it was too big!
Lark right: I've pegged the lot! Some of them twice! One's in the next village!
Hai left: Last corner's loose! There's nothing to weight it!
Dun right: Lying down.
Yun left: Tao, the little pan! Give me your coat!
narrator dim: The rain fell all night on mats, gold brocade, one waiter and a good warm coat.
backdrop 17
narrator: Then the seventh day came up, without a cloud in it.
Hai right: Don't breathe. Look there, on the top. There she goes.
Tao left: It's like frost. They really are flowers!
Hai: Sixty people. What did they all come for?
Yun: To fetch you. I did warn you.
Hai: Reckon I'll not sell. Reckon I'll want some of that soup tomorrow, too.
narrator hide: He blew his nose, and said that it was the salt.

chapter 8
backdrop goods 10
narrator hide: Hai skimmed the first of it into a blue bowl, and would not take a coin.
backdrop 17
Wen left: One bag of salt. Total cost of obtaining it... I shall just put "yes".
Tao right: Go on, Granny.
Yun right: It won't do anything, you know. It was never the salt.
Tao left: I know.
narrator dim: Granny put one flake on her tongue, and shut her eyes. Nobody leaned in.
Jin right aside: Let there be a miracle. I will pay for it.
Yun left: No. Nothing.
Tao right: Never mind.
Yun: It crunches, though. And it's warm from the sun. And you all got soaked for it.
Dun right: So?
Yun: So it's the best salt I ever had. I told you it was worth going further on.
Tao: You did. Is that everything, then?
Yun: That's everything. Take me home, child. My feet hurt.
Dun: Up you come.
narrator hide: She rode on his shoulder, and criticised the view the whole way.

chapter 9
backdrop 6
narrator: They went home by every town, and were not allowed to pay for anything.
backdrop 4
narrator: It was autumn again when they turned into the old street.
Cat right: You are late. I came ahead with the ox, and I have let the cellar to some geese.
Dun left: Good.
backdrop goods 1
narrator hide: Two notes were still on the door. Granny took them down, and lit the oven with them.
backdrop 1
Tao right: Ten bowls on the dresser. Salt in the crock.
Wen left: A new ledger. Assets, one oven, a whole roof, and everybody.
Jin right: These plates are a disgrace. Nobody else is to touch them.
Dou left: The beans are soaking. I wasn't even sick.
Yun right: Stand against that doorpost, Tao. Hm. No taller.
Tao left: I think I've finished.
Yun: Nobody's finished. Now, dumplings. Where's the vinegar?
Wen: We appear to be out.
Yun: Are we? There's a place in the west that does a good one. I'll just pop...
Tao: NO.
Yun: I was going to say, we'll all just pop. In the spring.
Tao: Oh. Well, I have got a coat.
Dun right: Someone at the door.
narrator hide: There was a fire, and they were glad to see him. It was an inn.
